#pragma once

#include "quil/car/home/CarCategorViewProtocol.h"
#include "quil/car/home/CarCategoryPresenterProtocol.h"
#include "quil/core/PlatformNames.h"

#include "platform/uikit/UICollectionViewDataSource.h"
#include "platform/uikit/UICollectionViewDelegateFlowLayout.h"
#include "platform/uikit/UITableViewDataSource.h"
#include "platform/uikit/UITableViewDelegate.h"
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
// builds its own module when its view loads. The screen serves the table and every strip; a
// strip's tag is its category's row.
class CarCategoryVC : public UIViewController,
                      public CarCategorViewProtocol,
                      public UITextFieldDelegate,
                      public UICollectionViewDataSource,
                      public UICollectionViewDelegateFlowLayout,
                      public UITableViewDataSource,
                      public UITableViewDelegate {
public:
    // Rows and cards shown while the first page has not arrived.
    static constexpr int placeholderRows = 10;
    static constexpr int placeholderCards = 5;
    static constexpr CGFloat rowHeight = 300;
    static constexpr CGSize cardSize{170, 256};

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
    void reload() override;
    void success() override;
    // Reloads, so no placeholder row stays counted against an empty list.
    void noData() override;
    void loadMoreSpinner() override;
    void loadmoreHideSpinner() override;
    void insertNewRows(const std::vector<IndexPath>& at) override;

    virtual void registerCell();
    virtual void viewMoreBtnClicked(const std::shared_ptr<UIButton>& sender);
    virtual void filterBtn(const std::shared_ptr<UIView>& sender);

    // The search field returned: closes the keyboard and searches a non-empty text as typed.
    bool textFieldShouldReturn(const std::shared_ptr<UITextField>& textField) override;

    // The category table.
    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    std::optional<CGFloat> heightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    // Wires the row's strip to this screen and asks for more at the last row.
    using UICollectionViewDelegate::willDisplayCell;
    void willDisplayCell(UITableView& tableView, const std::shared_ptr<UITableViewCell>& cell,
                         const IndexPath& indexPath) override;

    // Every row's strip.
    int numberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collectionView,
                                                        const IndexPath& indexPath) override;
    std::optional<CGSize> sizeForItemAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                        const IndexPath& indexPath) override;
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;

    std::shared_ptr<UITableView> subCategoryTableView() const { return subCategoryTableView_.lock(); }
    std::shared_ptr<UITextField> searchTF() const { return searchTF_.lock(); }

    // Reuse identifier of the provider cards in every strip.
    std::string collectionCellRef = "CarCategoryCollectionCell";
    std::shared_ptr<CarCategoryPresenterProtocol> presenter;

private:
    void reloadTable();

    std::weak_ptr<UITableView> subCategoryTableView_;
    std::weak_ptr<UITextField> searchTF_;
};

}  // namespace quil
