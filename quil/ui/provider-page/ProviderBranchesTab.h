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

namespace quil {

// What every provider page's branches tab does: one `CarBranchCell` row per branch (name, area,
// and the location icon when its link parses); tapping a row hands its link to the system. The
// page sets `branches` once, before the view loads. A vertical's tab derives from it, names its
// layout file and says in its viewDidLoad how the table is wired.
class ProviderBranchesTab : public UIViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;

    std::weak_ptr<UITableView> tableView;
    std::optional<std::vector<ServiceBranch>> branches;

protected:
    // `layoutName` names the tab's layout file, which binds the outlet "tableView".
    explicit ProviderBranchesTab(const std::string& layoutName);

    // Registers the branch row with `table`.
    static void registerRow(UITableView& table);
    // The branch at `row`, or none outside the list.
    const ServiceBranch* branchAt(int row) const;
};

}  // namespace quil
