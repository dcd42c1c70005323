#include "quil/car/contact-tab/CarContactVC.h"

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

std::string CarContactVC::iconName(ContactType type) { return ContactKind::iconName(type); }

std::string CarContactVC::titleKey(ContactType type) { return ContactKind::titleKey(type); }

std::string CarContactVC::linkText(const ServiceContacts& contact) { return ContactKind::linkText(contact); }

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
