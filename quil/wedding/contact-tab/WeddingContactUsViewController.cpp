/*
 * Sets up the wedding contact tab under its own layout name and, once the view loads, makes the
 * tab its table's delegate and data source, reloads it and registers the contact row from the
 * framework bundle.
 */
#include "quil/wedding/contact-tab/WeddingContactUsViewController.h"

#include "quil/ui/ContactUsCell.h"
#include "resources/FrameworkBundle.h"

#include "platform/uikit/UITableView.h"

namespace quil {

WeddingContactUsViewController::WeddingContactUsViewController()
    : ProviderContactsTab("WeddingContactUsViewController") {}

std::shared_ptr<WeddingContactUsViewController> WeddingContactUsViewController::fromCoder() { fatalInitCoder(); }

void WeddingContactUsViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    auto table = tableView.lock();
    if (!table) return;
    // shared_from_this requires the tab to be owned by a std::shared_ptr by the time its view
    // loads.
    auto self = shared_from_this();
    table->setDelegate(std::dynamic_pointer_cast<UITableViewDelegate>(self));
    table->setDataSource(std::dynamic_pointer_cast<UITableViewDataSource>(self));
    table->reloadData();
    table->registerNib(cellId, frameworkBundle(), ContactUsCell::cellIdentifier);
}

}  // namespace quil
