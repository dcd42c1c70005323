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

// The branches tab of the finishing provider page: one row per branch (name, area, and the
// location icon when its link parses); tapping a row opens that link, unchanged. The page sets
// `branches` once, before the view loads; the layout file makes the tab the table's data source
// and delegate.
class FinishingBranchesViewController : public UIViewController,
                                        public UITableViewDataSource,
                                        public UITableViewDelegate {
public:
    FinishingBranchesViewController();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<FinishingBranchesViewController> fromCoder();

    std::string ownerClassName() const override { return "FinishingBranchesViewController"; }

    // Registers the row and reloads the table, except for a list that is present but empty.
    void viewDidLoad() override;

    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;

    std::weak_ptr<UITableView> tableView;
    std::optional<std::vector<ServiceBranch>> branches;
    std::optional<int> pageIndex;

private:
    const ServiceBranch* branchAt(int row) const;
};

}  // namespace quil
