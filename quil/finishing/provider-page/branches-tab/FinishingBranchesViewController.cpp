#include "quil/finishing/provider-page/branches-tab/FinishingBranchesViewController.h"

#include "quil/ui/CarBranchCell.h"
#include "quil/ui/LinkOpening.h"
#include "resources/FrameworkBundle.h"

#include "platform/uikit/UITableView.h"

namespace quil {

FinishingBranchesViewController::FinishingBranchesViewController()
    : UIViewController("FinishingBranchesViewController", frameworkBundle()) {
    CarBranchCell::registerWithLoader();
    declareOutlet("tableView", tableView);
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

std::shared_ptr<FinishingBranchesViewController> FinishingBranchesViewController::fromCoder() { fatalInitCoder(); }

void FinishingBranchesViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    auto table = tableView.lock();
    if (!table) return;
    table->registerNib(CarBranchCell::nibName, frameworkBundle(), CarBranchCell::cellIdentifier);
    if (!branches || !branches->empty()) table->reloadData();
}

const ServiceBranch* FinishingBranchesViewController::branchAt(int row) const {
    if (!branches || row < 0 || static_cast<std::size_t>(row) >= branches->size()) return nullptr;
    return &(*branches)[static_cast<std::size_t>(row)];
}

int FinishingBranchesViewController::numberOfRowsInSection(UITableView&, int) {
    return branches ? static_cast<int>(branches->size()) : 0;
}

std::shared_ptr<UITableViewCell> FinishingBranchesViewController::cellForRowAt(UITableView& tableView,
                                                                               const IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<CarBranchCell>(
        tableView.dequeueReusableCell(CarBranchCell::cellIdentifier, indexPath));
    if (!cell) return std::make_shared<UITableViewCell>();
    if (const ServiceBranch* branch = branchAt(indexPath.row())) {
        cell->hideSkeletonView();
        cell->configureBranchesCell(*branch);
    }
    return cell;
}

void FinishingBranchesViewController::didSelectRowAt(UITableView&, const IndexPath& indexPath) {
    const ServiceBranch* branch = branchAt(indexPath.row());
    if (branch && branch->url) openLink(*branch->url);
}

}  // namespace quil
