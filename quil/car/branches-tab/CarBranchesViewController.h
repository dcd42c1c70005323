#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/core/records/ServiceBranch.h"

#include "platform/uikit/UITableViewDataSource.h"
#include "platform/uikit/UITableViewDelegate.h"
#include "platform/uikit/UIViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil_platform {
class UITableView;
}  // namespace quil_platform

namespace quil {

// The branches tab of the car provider page: one row per branch; tapping a row opens its link
// when it has one that parses. The page sets `branches` once, before the view loads.
class CarBranchesViewController : public UIViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    CarBranchesViewController();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<CarBranchesViewController> fromCoder();

    std::string ownerClassName() const override { return "CarBranchesViewController"; }

    // Registers the row, becomes the table's delegate and data source, and reloads it (not for a
    // list that is present but empty: there is nothing to show either way).
    void viewDidLoad() override;

    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;

    std::weak_ptr<UITableView> tableView;
    std::optional<std::vector<ServiceBranch>> branches;

private:
    const ServiceBranch* branchAt(int row) const;
};

}  // namespace quil
