#pragma once

#include "quil/car/home/CarCategorViewProtocol.h"
#include "quil/car/home/CarCategoryCollectionCell.h"
#include "quil/car/home/CarCategoryPresenterProtocol.h"
#include "quil/car/home/CarServiceTVCell.h"
#include "quil/core/PlatformNames.h"
#include "quil/ui/strips/ProviderStripsTable.h"

#include "platform/uikit/UITextFieldDelegate.h"
#include "platform/uikit/UIViewController.h"

#include <memory>
#include <string>

namespace quil_platform {
class UIButton;
class UITableView;
class UITextField;
}  // namespace quil_platform

namespace quil {

// The car home: a search field, a filter button and one row per car-service category, each with a
// strip of provider cards. Created without arguments and pushed by the main-categories screen; it
// builds its own module when its view loads. The screen serves the table and every strip
// (ProviderStripsTable); a strip's tag is its category's row.
class CarCategoryVC : public UIViewController,
                      public UITextFieldDelegate,
                      public ProviderStripsTable<CarCategoryVC, CarServiceTVCell, CarCategoryCollectionCell,
                                                 CarCategorViewProtocol> {
public:
    // The row's layout file and reuse identifier.
    static constexpr const char* rowRef = "CarServiceTVCell";

    CarCategoryVC();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<CarCategoryVC> fromCoder();

    std::string ownerClassName() const override { return "CarCategoryVC"; }

    void viewDidLoad() override;
    // Clears the search field at every appearance; the rows stay.
    void viewWillAppear(bool animated) override;

    // CarCategorViewProtocol
    void initUI() override;
    void showError(const CustomError& error) override;

    virtual void registerCell();
    virtual void filterBtn(const std::shared_ptr<UIView>& sender);

    // The search field returned: closes the keyboard and searches a non-empty text as typed.
    bool textFieldShouldReturn(const std::shared_ptr<UITextField>& textField) override;


    std::shared_ptr<UITableView> subCategoryTableView() const { return subCategoryTableView_.lock(); }
    std::shared_ptr<UITextField> searchTF() const { return searchTF_.lock(); }

    // Reuse identifier of the provider cards in every strip.
    std::string collectionCellRef = "CarCategoryCollectionCell";
    std::shared_ptr<CarCategoryPresenterProtocol> presenter;

private:
    std::weak_ptr<UITableView> subCategoryTableView_;
    std::weak_ptr<UITextField> searchTF_;
};

}  // namespace quil
