/*
 * Backs a table with one contact row per entry of the list the derived tab returns from
 * `contactList`. Each reused cell is filled from its contact, and then its icon and title are set
 * by the contact's kind. A tap opens the link `ContactKind` builds for that contact. The
 * constructor registers the cell class and binds the table outlet. `registerRow` registers the row
 * layout under the identifier that `cellForRowAt` dequeues with.
 */
#include "quil/ui/provider-page/ProviderContactsTab.h"

#include "quil/core/ElementAt.h"
#include "quil/core/localization/Localized.h"
#include "quil/ui/ContactKind.h"
#include "quil/ui/ContactUsCell.h"
#include "quil/ui/LinkOpening.h"
#include "resources/FrameworkBundle.h"

#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"

namespace quil {

ProviderContactsTab::ProviderContactsTab(const std::string& layoutName)
    : UIViewController(layoutName, frameworkBundle()) {
    ContactUsCell::registerWithLoader();
    declareOutlet("tableView", tableView);
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

void ProviderContactsTab::registerRow(UITableView& table) {
    table.registerNib(ContactUsCell::nibName, frameworkBundle(), ContactUsCell::cellIdentifier);
}

const ServiceContacts* ProviderContactsTab::contactAt(int row) const {
    return elementAt(contactList(), row);
}

int ProviderContactsTab::numberOfRowsInSection(UITableView&, int) {
    const auto& contacts = contactList();
    // An unset list gives zero rows.
    return contacts ? static_cast<int>(contacts->size()) : 0;
}

std::shared_ptr<UITableViewCell> ProviderContactsTab::cellForRowAt(UITableView& tableView,
                                                                   const IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<ContactUsCell>(
        tableView.dequeueReusableCell(ContactUsCell::cellIdentifier, indexPath));
    // Any other cell class falls back to a blank cell.
    if (!cell) return std::make_shared<UITableViewCell>();
    if (const ServiceContacts* contact = contactAt(indexPath.row())) {
        cell->hideSkeletonView();
        cell->configureCell(*contact);
        // A host without the icon leaves it empty; the row still shows and opens its link.
        if (auto icon = cell->imageIconView.lock()) icon->setImage(UIImage::named(ContactKind::iconName(contact->type)));
        if (auto title = cell->titleLabel.lock()) title->setText(localized(ContactKind::titleKey(contact->type)));
    }
    return cell;
}

void ProviderContactsTab::didSelectRowAt(UITableView&, const IndexPath& indexPath) {
    // A row outside the list ignores the tap.
    if (const ServiceContacts* contact = contactAt(indexPath.row())) openLink(ContactKind::linkText(*contact));
}

}  // namespace quil
