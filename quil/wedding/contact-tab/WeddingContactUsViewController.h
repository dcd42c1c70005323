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

// The contact tab of the wedding provider page: one row per contact with its kind's icon and title
// and the value, unformatted, beneath. A tap hands the contact's link to the system as the car
// page's contacts do ("tel://" for a phone, "mailto:" for an e-mail, the value otherwise). The page
// sets `weddingContact` once, before the view loads.
class WeddingContactUsViewController : public UIViewController,
                                       public UITableViewDataSource,
                                       public UITableViewDelegate {
public:
    WeddingContactUsViewController();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<WeddingContactUsViewController> fromCoder();

    std::string ownerClassName() const override { return "WeddingContactUsViewController"; }

    // Becomes the table's delegate and data source, reloads it and registers the row.
    void viewDidLoad() override;

    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;

    std::weak_ptr<UITableView> tableView;
    // Nothing sets or reads it.
    std::optional<int> pageIndex;
    std::optional<std::vector<ServiceContacts>> weddingContact;
    // The row's layout file and reuse identifier.
    std::string cellId = "ContactUsCell";

private:
    const ServiceContacts* contactAt(int row) const;
};

}  // namespace quil
