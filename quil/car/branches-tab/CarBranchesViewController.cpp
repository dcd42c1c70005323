/*
 * Branches tab of the car provider page. It wires its own table when the view loads: registers the
 * shared row, becomes the table's delegate and data source, and reloads.
 */
#include "quil/car/branches-tab/CarBranchesViewController.h"

#include "platform/uikit/UITableView.h"

namespace quil {

CarBranchesViewController::CarBranchesViewController() : ProviderBranchesTab("CarBranchesViewController") {}

std::shared_ptr<CarBranchesViewController> CarBranchesViewController::fromCoder() { fatalInitCoder(); }

void CarBranchesViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    auto table = tableView.lock();
    // Without the table outlet nothing is wired.
    if (!table) return;
    registerRow(*table);
    auto self = shared_from_this();
    table->setDelegate(std::dynamic_pointer_cast<UITableViewDelegate>(self));
    table->setDataSource(std::dynamic_pointer_cast<UITableViewDataSource>(self));
    if (!branches || !branches->empty()) table->reloadData();
}

}  // namespace quil
