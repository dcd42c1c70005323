/*
 * Contacts tab of the car provider page. It registers its row and reloads once the view loads. Its
 * icon, title and link helpers all pass straight to ContactKind.
 */
#include "quil/car/contact-tab/CarContactVC.h"

#include "quil/ui/ContactKind.h"

#include "platform/uikit/UITableView.h"

namespace quil {

CarContactVC::CarContactVC() : ProviderContactsTab("CarContactVC") {}

std::shared_ptr<CarContactVC> CarContactVC::fromCoder() { fatalInitCoder(); }

void CarContactVC::viewDidLoad() {
    UIViewController::viewDidLoad();
    auto table = tableView.lock();
    // Without the table outlet there is nothing to register or reload.
    if (!table) return;
    registerRow(*table);
    table->reloadData();
}

std::string CarContactVC::iconName(ContactType type) { return ContactKind::iconName(type); }

std::string CarContactVC::titleKey(ContactType type) { return ContactKind::titleKey(type); }

std::string CarContactVC::linkText(const ServiceContacts& contact) { return ContactKind::linkText(contact); }

}  // namespace quil
