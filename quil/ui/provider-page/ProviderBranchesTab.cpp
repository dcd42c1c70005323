/*
 * Backs a table with one branch row per entry of `branches`, filling each reused cell from its
 * branch and opening the branch's link on a tap. The constructor registers the cell class with the
 * loader and binds the table outlet. `registerRow` registers the row layout under the same
 * identifier that `cellForRowAt` dequeues with.
 */
#include "quil/ui/provider-page/ProviderBranchesTab.h"

#include "quil/core/ElementAt.h"
#include "quil/ui/CarBranchCell.h"
#include "quil/ui/LinkOpening.h"
#include "resources/FrameworkBundle.h"

#include "platform/uikit/UITableView.h"

namespace quil {

ProviderBranchesTab::ProviderBranchesTab(const std::string& layoutName)
    : UIViewController(layoutName, frameworkBundle()) {
    CarBranchCell::registerWithLoader();
    declareOutlet("tableView", tableView);
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

void ProviderBranchesTab::registerRow(UITableView& table) {
    table.registerNib(CarBranchCell::nibName, frameworkBundle(), CarBranchCell::cellIdentifier);
}

const ServiceBranch* ProviderBranchesTab::branchAt(int row) const {
    return elementAt(branches, row);
}

int ProviderBranchesTab::numberOfRowsInSection(UITableView&, int) {
    // Unset branches give an empty table rather than an error.
    return branches ? static_cast<int>(branches->size()) : 0;
}

std::shared_ptr<UITableViewCell> ProviderBranchesTab::cellForRowAt(UITableView& tableView,
                                                                   const IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<CarBranchCell>(
        tableView.dequeueReusableCell(CarBranchCell::cellIdentifier, indexPath));
    // A dequeued cell of another class is replaced by a blank cell, so the table still gets a row.
    if (!cell) return std::make_shared<UITableViewCell>();
    // A row outside the list keeps its placeholder skeleton and is left unfilled.
    if (const ServiceBranch* branch = branchAt(indexPath.row())) {
        cell->hideSkeletonView();
        cell->configureBranchesCell(*branch);
    }
    return cell;
}

void ProviderBranchesTab::didSelectRowAt(UITableView&, const IndexPath& indexPath) {
    const ServiceBranch* branch = branchAt(indexPath.row());
    // A branch without a link ignores the tap.
    if (branch && branch->url) openLink(*branch->url);
}

}  // namespace quil
