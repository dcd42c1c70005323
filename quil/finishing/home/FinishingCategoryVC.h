#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/finishing/home/FinishingCategoryPresenterProtocol.h"
#include "quil/finishing/home/FinishingCategoryViewProtocol.h"
#include "quil/finishing/home/FinishingCollectionCell.h"
#include "quil/finishing/home/FinishingTVCell.h"
#include "quil/ui/strips/ProviderStripsTable.h"

#include "platform/uikit/UIButton.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UITextFieldDelegate.h"
#include "platform/uikit/UIViewController.h"

#include <memory>
#include <string>

namespace quil {

// The finishing home: a search field and one row per finishing category, each with a strip of
// provider cards (served by ProviderStripsTable). Created without arguments and pushed by the
// main-categories screen; it builds its own module when its view loads.
class FinishingCategoryVC
    : public UIViewController,
      public UITextFieldDelegate,
      public ProviderStripsTable<FinishingCategoryVC, FinishingTVCell, FinishingCollectionCell,
                                 FinishingCategoryViewProtocol> {
public:
    // The row's layout file and reuse identifier.
    static constexpr const char* rowRef = "FinishingTVCell";

    FinishingCategoryVC();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<FinishingCategoryVC> fromCoder();

    std::string ownerClassName() const override { return "FinishingCategoryVC"; }

    void viewDidLoad() override;
    // Empties the search field whenever the screen comes into view.
    void viewWillAppear(bool animated) override;

    // FinishingCategoryViewProtocol
    void initUI() override;
    void showError(const CustomError& error) override;

    virtual void registerCell();

    // The search field returned: closes the keyboard and searches a non-empty text as typed
    // (blanks included).
    bool textFieldShouldReturn(const std::shared_ptr<UITextField>& textField) override;

    std::shared_ptr<UITableView> finishingProvidersTableView() const { return finishingProvidersTableView_.lock(); }
    // The category table under the name the strips table asks for.
    std::shared_ptr<UITableView> subCategoryTableView() const { return finishingProvidersTableView(); }
    std::shared_ptr<UITextField> searchTF() const { return searchTF_.lock(); }

    // Reuse identifier of the provider cards in every strip.
    std::string collectionCellRef = "FinishingCollectionCell";
    std::shared_ptr<FinishingCategoryPresenterProtocol> presenter;

private:
    std::weak_ptr<UITableView> finishingProvidersTableView_;
    std::weak_ptr<UITextField> searchTF_;
};

}  // namespace quil
