/*
 * Loads the finishing contacts tab: it registers the row cell on its table and reloads it from the
 * list the page set.
 */
#include "quil/finishing/provider-page/contact-tab/FinishingContactVC.h"

#include "platform/uikit/UITableView.h"

namespace quil {

FinishingContactVC::FinishingContactVC() : ProviderContactsTab("FinishingContactVC") {}

std::shared_ptr<FinishingContactVC> FinishingContactVC::fromCoder() { fatalInitCoder(); }

void FinishingContactVC::viewDidLoad() {
    UIViewController::viewDidLoad();
    auto table = tableView.lock();
    if (!table) return;
    registerRow(*table);
    table->reloadData();
}

}  // namespace quil
