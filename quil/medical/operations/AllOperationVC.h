#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/medical/operations/AllOperationCell.h"
#include "quil/medical/operations/AllOperationPresenterProtocol.h"
#include "quil/medical/operations/AllOperationViewProtocol.h"
#include "quil/medical/operations/SubCategory.h"
#include "quil/ui/paging/PagedTable.h"

#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewDataSourcePrefetching.h"
#include "platform/uikit/UIViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// The operations list. No screen of the library opens it: a host creates it without arguments and
// pushes it. It builds its own module when its view loads and lists the operations of the fixed
// medical category (PagedTable): no rows until the first page arrives, rows as tall as the table's
// own row height, a footer spinner while a further page loads, an empty-state view for an empty
// first page.
class AllOperationVC : public UIViewController,
                       public PagedTable<AllOperationVC, AllOperationCell, AllOperationViewProtocol>,
                       public UITableViewDataSourcePrefetching {
public:
    // Rows a table shows while the screen has no presenter.
    static constexpr int placeholderRows = 10;
    // No height of its own: the table's applies.
    static constexpr std::optional<CGFloat> rowHeight{};

    AllOperationVC();
    // Creation from an archive is not supported: stops the program.
    [[noreturn]] static std::shared_ptr<AllOperationVC> fromCoder();

    std::string ownerClassName() const override { return "AllOperationVC"; }
    // Builds the module, then lets the presenter start.
    void viewDidLoad() override;

    // Registers the row; nothing else.
    void initalSetup() override;
    virtual void registerCell();
    // The empty-state view when `tableData` holds nothing, else the table, reloaded.
    virtual void showHideEmptyView();
    // A button's action: nothing.
    virtual void medicalClicked(const std::shared_ptr<UIView>& sender);

    // Prints the rows about to be needed; loads nothing.
    void prefetchRowsAt(UITableView& tableView, const std::vector<IndexPath>& indexPaths) override;

    // What PagedTable asks of the screen.
    std::shared_ptr<UITableView> pagedTableView() const { return allOperationsTableView(); }
    std::optional<int> listedRows() const;
    void fillRow(AllOperationCell& cell, int row);
    const std::string& rowReuseIdentifier() const { return cellName; }

    std::shared_ptr<UITableView> allOperationsTableView() const { return allOperationsTableView_.lock(); }
    std::shared_ptr<UILabel> totalResultCountLbl() const { return totalResultCountLbl_.lock(); }
    // Shown instead of the table when the first page is empty.
    std::shared_ptr<UIView> containerView() const { return containerView_.lock(); }

    std::string cellName = "AllOperationCell";
    // Read only by showHideEmptyView; nothing sets it.
    std::optional<std::vector<medical::SubCategory>> tableData;
    int catId = 0;
    std::string catName;
    int totalPages = 0;
    int currentPage = 1;
    int totalCount = 0;
    // Set by the configurator when the view loads.
    std::shared_ptr<AllOperationPresenterProtocol> presenter;

private:
    std::weak_ptr<UITableView> allOperationsTableView_;
    std::weak_ptr<UILabel> totalResultCountLbl_;
    std::weak_ptr<UIView> containerView_;
};

}  // namespace quil
