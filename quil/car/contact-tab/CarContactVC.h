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

// The contacts tab of the car provider page: one row per contact with its kind's icon and title
// and the value beneath; tapping a row hands the system the contact's link. The page sets
// `carContact` once, before the view loads.
class CarContactVC : public UIViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    CarContactVC();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<CarContactVC> fromCoder();

    std::string ownerClassName() const override { return "CarContactVC"; }

    // Registers the row and reloads the table (its layout file makes this screen the table's data
    // source and delegate).
    void viewDidLoad() override;

    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;

    // The host's image shown for a kind of contact ("contactsCall" for Phone and Mobile).
    static std::string iconName(ContactType type);
    // The localisation key of the title of a kind of contact.
    static std::string titleKey(ContactType type);
    // What a tap opens: "tel://" + value for a Phone, "mailto:" + value for an Email, the value
    // alone for every other kind; the value is never changed.
    static std::string linkText(const ServiceContacts& contact);

    std::weak_ptr<UITableView> tableView;
    std::optional<std::vector<ServiceContacts>> carContact;

private:
    const ServiceContacts* contactAt(int row) const;
};

}  // namespace quil
