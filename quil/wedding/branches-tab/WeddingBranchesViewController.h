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

// The branches tab of the wedding provider page: one row per branch (name, area, and the location
// icon when its link parses); tapping a row hands its link to the system. The page sets `branches`
// once, before the view loads; its layout file makes the tab the table's data source and delegate.
class WeddingBranchesViewController : public UIViewController,
                                      public UITableViewDataSource,
                                      public UITableViewDelegate {
public:
    WeddingBranchesViewController();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<WeddingBranchesViewController> fromCoder();

    std::string ownerClassName() const override { return "WeddingBranchesViewController"; }

    // Registers the branch row.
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
