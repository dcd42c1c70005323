/*
 * Builds the wedding branches tab under its own layout name; once the view loads, registers the
 * branch row on the table, or skips it when the table outlet is gone.
 */
#include "quil/wedding/branches-tab/WeddingBranchesViewController.h"

#include "platform/uikit/UITableView.h"

namespace quil {

WeddingBranchesViewController::WeddingBranchesViewController() : ProviderBranchesTab("WeddingBranchesViewController") {}

std::shared_ptr<WeddingBranchesViewController> WeddingBranchesViewController::fromCoder() { fatalInitCoder(); }

void WeddingBranchesViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    if (auto table = tableView.lock()) registerRow(*table);
}

}  // namespace quil
