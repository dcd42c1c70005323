#include "quil/car/contact-tab/CarContactVC.h"

#include "quil/core/localization/Localized.h"
#include "quil/ui/ContactUsCell.h"
#include "quil/ui/LinkOpening.h"
#include "resources/FrameworkBundle.h"

#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"

namespace quil {

CarContactVC::CarContactVC() : UIViewController("CarContactVC", frameworkBundle()) {
    ContactUsCell::registerWithLoader();
    declareOutlet("tableView", tableView);
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

std::shared_ptr<CarContactVC> CarContactVC::fromCoder() { fatalInitCoder(); }

void CarContactVC::viewDidLoad() {
    UIViewController::viewDidLoad();
    auto table = tableView.lock();
    if (!table) return;
    table->registerNib(ContactUsCell::nibName, frameworkBundle(), ContactUsCell::cellIdentifier);
    table->reloadData();
}

std::string CarContactVC::iconName(ContactType type) {
    switch (type) {
        case ContactType::Facebook: return "contactsFb";
        case ContactType::Instagram: return "contactsInsta";
        case ContactType::Website: return "changeLangProfile";
        case ContactType::Email: return "mail";
        case ContactType::Phone:
        case ContactType::Mobile: return "contactsCall";
    }
    return "";
}

std::string CarContactVC::titleKey(ContactType type) {
    switch (type) {
        case ContactType::Facebook: return "contact.facebook";
        case ContactType::Instagram: return "contact.insta";
        case ContactType::Website: return "contact.website";
        case ContactType::Email: return "contact.email";
        case ContactType::Phone: return "contact.phone";
        case ContactType::Mobile: return "contact.mobile";
    }
    return "";
}

std::string CarContactVC::linkText(const ServiceContacts& contact) {
    switch (contact.type) {
        case ContactType::Phone: return "tel://" + contact.value;
        case ContactType::Email: return "mailto:" + contact.value;
        default: return contact.value;
    }
}

const ServiceContacts* CarContactVC::contactAt(int row) const {
    if (!carContact || row < 0 || static_cast<std::size_t>(row) >= carContact->size()) return nullptr;
    return &(*carContact)[static_cast<std::size_t>(row)];
}

int CarContactVC::numberOfRowsInSection(UITableView&, int) {
    return carContact ? static_cast<int>(carContact->size()) : 0;
}

std::shared_ptr<UITableViewCell> CarContactVC::cellForRowAt(UITableView& tableView, const IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<ContactUsCell>(
        tableView.dequeueReusableCell(ContactUsCell::cellIdentifier, indexPath));
    if (!cell) return std::make_shared<UITableViewCell>();
    if (const ServiceContacts* contact = contactAt(indexPath.row())) {
        cell->hideSkeletonView();
        cell->configureCell(*contact);
        // A host without the icon leaves it empty; the row still shows and opens its link.
        if (auto icon = cell->imageIconView.lock()) icon->setImage(UIImage::named(iconName(contact->type)));
        if (auto title = cell->titleLabel.lock()) title->setText(localized(titleKey(contact->type)));
    }
    return cell;
}

void CarContactVC::didSelectRowAt(UITableView&, const IndexPath& indexPath) {
    if (const ServiceContacts* contact = contactAt(indexPath.row())) openLink(linkText(*contact));
}

}  // namespace quil
