/*
 * Loads the finishing branches tab. After the base view set-up it registers the row cell, then
 * reloads the table when the branches are absent or non-empty.
 */
#include "quil/finishing/provider-page/branches-tab/FinishingBranchesViewController.h"

#include "platform/uikit/UITableView.h"

namespace quil {

FinishingBranchesViewController::FinishingBranchesViewController()
    : ProviderBranchesTab("FinishingBranchesViewController") {}

std::shared_ptr<FinishingBranchesViewController> FinishingBranchesViewController::fromCoder() { fatalInitCoder(); }

void FinishingBranchesViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    auto table = tableView.lock();
    // Without the table outlet there is no registration and no reload.
    if (!table) return;
    registerRow(*table);
    if (!branches || !branches->empty()) table->reloadData();
}

}  // namespace quil
