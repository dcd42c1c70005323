#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/core/records/ServiceContacts.h"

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

// The contacts tab of the finishing provider page: one row per contact with its kind's icon and
// localised title and the value beneath; tapping a row hands the system the contact's link (see
// ContactKind), or nothing when that link does not parse. The page sets `finishingContacts`
// once, before the view loads.
class FinishingContactVC : public UIViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    FinishingContactVC();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<FinishingContactVC> fromCoder();

    std::string ownerClassName() const override { return "FinishingContactVC"; }

    // Registers the row and reloads the table (its layout file makes this screen the table's data
    // source and delegate).
    void viewDidLoad() override;

    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;

    std::weak_ptr<UITableView> tableView;
    std::optional<int> pageIndex;
    std::optional<std::vector<ServiceContacts>> finishingContacts;

private:
    const ServiceContacts* contactAt(int row) const;
};

}  // namespace quil
