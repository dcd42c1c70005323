#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/medical/providers/AllMedicalCell.h"
#include "quil/medical/providers/AllMedicalProvidersPresenterProtocol.h"
#include "quil/medical/providers/AllMedicalProvidersViewProtocol.h"
#include "quil/medical/providers/CatMedicalProvider.h"
#include "quil/medical/providers/OperationsListOwner.h"
#include "quil/ui/paging/PagedTable.h"

#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITextFieldDelegate.h"
#include "platform/uikit/UIViewController.h"
#include "platform/widgets/SearchTextField.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// The medical provider list. Created without arguments and pushed by the medical-categories
// screen; it builds its own module when its view loads and lists the providers of the fixed
// medical category in rows of 150 points (PagedTable): no rows until the first page arrives, a
// footer spinner while a further page loads, an empty-state view for an empty first page.
class AllMedicalProviderTabVC
    : public UIViewController,
      public PagedTable<AllMedicalProviderTabVC, AllMedicalCell, AllMedicalProvidersViewProtocol>,
      public UITextFieldDelegate {
public:
    // Rows a table shows while the screen has no presenter.
    static constexpr int placeholderRows = 10;
    static constexpr std::optional<CGFloat> rowHeight = 150;
    static constexpr CGFloat estimatedRowHeight = 95;

    AllMedicalProviderTabVC();
    // Creation from an archive is not supported: stops the program.
    [[noreturn]] static std::shared_ptr<AllMedicalProviderTabVC> fromCoder();

    std::string ownerClassName() const override { return "AllMedicalProviderTabVC"; }
    // Registers the row, builds the module, then lets the presenter start.
    void viewDidLoad() override;
    // Clears the search text on every appearance.
    void viewWillAppear(bool animated) override;

    // Hides the empty-state view and the count label, sets the row heights and takes the search
    // field's return key.
    void initalSetup() override;
    // The provider-name suggestions of the search field: each owner's name, standing for its type
    // followed by its id; a pick puts the name into the field.
    virtual void searchMedicalListInit(const std::vector<OperationsListOwner>& searchResultObj);
    virtual void registerCell();
    // The filter button's action: only prints.
    virtual void filterBtn(const std::shared_ptr<UIView>& sender);
    // The empty-state view when `tableData` holds nothing, else the table, reloaded.
    virtual void showHideEmptyView();

    // The return key only hides the keyboard.
    bool textFieldShouldReturn(const std::shared_ptr<UITextField>& textField) override;

    // What PagedTable asks of the screen.
    std::shared_ptr<UITableView> pagedTableView() const { return allMedicalTableView(); }
    std::optional<int> listedRows() const;
    void fillRow(AllMedicalCell& cell, int row);
    const std::string& rowReuseIdentifier() const { return cellID; }

    std::shared_ptr<UITableView> allMedicalTableView() const { return allMedicalTableView_.lock(); }
    std::shared_ptr<UILabel> totalResultCountLbl() const { return totalResultCountLbl_.lock(); }
    // Shown instead of the table when the first page is empty.
    std::shared_ptr<UIView> containerView() const { return containerView_.lock(); }
    std::shared_ptr<SearchTextField> searchTextField() const { return searchTextField_.lock(); }
    // The search field's height, from the layout; the screen's code does not change it.
    std::shared_ptr<NSLayoutConstraint> searchViewHeight() const { return searchViewHeight_.lock(); }
    std::shared_ptr<UILabel> totalCountLbl() const { return totalCountLbl_.lock(); }

    // Set by the configurator when the view loads.
    std::shared_ptr<AllMedicalProvidersPresenterProtocol> presenter;
    std::string cellName = "AllMedicalCell";
    std::string cellID = "AllMedicalCellID";
    // Read only by showHideEmptyView; nothing sets it.
    std::optional<std::vector<CatMedicalProvider>> tableData;
    int catId = 0;
    std::string subCatId;
    int totalPages = 0;
    int currentPage = 1;
    int totalCount = 0;

private:
    std::shared_ptr<AllMedicalProviderTabVC> self();

    std::weak_ptr<UITableView> allMedicalTableView_;
    std::weak_ptr<UILabel> totalResultCountLbl_;
    std::weak_ptr<UIView> containerView_;
    std::weak_ptr<SearchTextField> searchTextField_;
    std::weak_ptr<NSLayoutConstraint> searchViewHeight_;
    std::weak_ptr<UILabel> totalCountLbl_;
};

}  // namespace quil
