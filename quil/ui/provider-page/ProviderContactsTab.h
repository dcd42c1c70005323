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

namespace quil {

// What every provider page's contacts tab does: one `ContactUsCell` row per contact with its
// kind's icon and title (`ContactKind`) and the value, unformatted, beneath; a tap hands the
// contact's link to the system ("tel://" for a phone, "mailto:" for an e-mail, the value
// otherwise). A vertical's tab derives from it, keeps the list under its own name
// (`contactList`), names its layout file and says in its viewDidLoad how the table is wired.
class ProviderContactsTab : public UIViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;

    std::weak_ptr<UITableView> tableView;

protected:
    // `layoutName` names the tab's layout file, which binds the outlet "tableView".
    explicit ProviderContactsTab(const std::string& layoutName);

    // The contacts the page set, as the vertical names them.
    virtual const std::optional<std::vector<ServiceContacts>>& contactList() const = 0;
    // Registers the contact row with `table`.
    static void registerRow(UITableView& table);

private:
    const ServiceContacts* contactAt(int row) const;
};

}  // namespace quil
