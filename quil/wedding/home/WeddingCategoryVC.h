#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/ui/strips/ProviderStripsTable.h"
#include "quil/wedding/home/WeddingCategoryCollectionCell.h"
#include "quil/wedding/home/WeddingCategoryPresenterProtocol.h"
#include "quil/wedding/home/WeddingCategoryViewProtocol.h"
#include "quil/wedding/home/WeddingServiceTVCell.h"

#include "platform/uikit/UIButton.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UITextFieldDelegate.h"
#include "platform/uikit/UIViewController.h"

#include <memory>
#include <string>

namespace quil {

// The wedding home: a search field, a filter button and one row per wedding category, each with a
// strip of featured-provider cards (served by ProviderStripsTable). Created without arguments and
// pushed by the main-categories screen; it builds its own module when its view loads.
class WeddingCategoryVC
    : public UIViewController,
      public UITextFieldDelegate,
      public ProviderStripsTable<WeddingCategoryVC, WeddingServiceTVCell, WeddingCategoryCollectionCell,
                                 WeddingCategoryViewProtocol> {
public:
    // The row's layout file and reuse identifier.
    static constexpr const char* rowRef = "WeddingServiceTVCell";

    WeddingCategoryVC();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<WeddingCategoryVC> fromCoder();

    std::string ownerClassName() const override { return "WeddingCategoryVC"; }

    void viewDidLoad() override;
    // Clears the search field and registers the row again at every appearance; the rows stay.
    void viewWillAppear(bool animated) override;

    // WeddingCategoryViewProtocol
    void initUI() override;
    void showError(const CustomError& error) override;

    virtual void registerCell();
    virtual void filterBtn(const std::shared_ptr<UIView>& sender);

    // The search field returned: closes the keyboard and searches a non-empty text as typed.
    bool textFieldShouldReturn(const std::shared_ptr<UITextField>& textField) override;

    std::shared_ptr<UITableView> subCategoryTableView() const { return subCategoryTableView_.lock(); }
    std::shared_ptr<UITextField> searchTF() const { return searchTF_.lock(); }

    // Reuse identifier of the provider cards in every strip.
    std::string collectionCellRef = "WeddingCategoryCollectionCell";
    std::shared_ptr<WeddingCategoryPresenterProtocol> presenter;

private:
    std::weak_ptr<UITableView> subCategoryTableView_;
    std::weak_ptr<UITextField> searchTF_;
};

}  // namespace quil
