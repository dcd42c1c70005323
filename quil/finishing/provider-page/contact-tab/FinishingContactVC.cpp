#include "quil/finishing/provider-page/contact-tab/FinishingContactVC.h"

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

FinishingContactVC::FinishingContactVC() : UIViewController("FinishingContactVC", frameworkBundle()) {
    ContactUsCell::registerWithLoader();
    declareOutlet("tableView", tableView);
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

std::shared_ptr<FinishingContactVC> FinishingContactVC::fromCoder() { fatalInitCoder(); }

void FinishingContactVC::viewDidLoad() {
    UIViewController::viewDidLoad();
    auto table = tableView.lock();
    if (!table) return;
    table->registerNib(ContactUsCell::nibName, frameworkBundle(), ContactUsCell::cellIdentifier);
    table->reloadData();
}

const ServiceContacts* FinishingContactVC::contactAt(int row) const {
    if (!finishingContacts || row < 0 || static_cast<std::size_t>(row) >= finishingContacts->size()) return nullptr;
    return &(*finishingContacts)[static_cast<std::size_t>(row)];
}

int FinishingContactVC::numberOfRowsInSection(UITableView&, int) {
    return finishingContacts ? static_cast<int>(finishingContacts->size()) : 0;
}

std::shared_ptr<UITableViewCell> FinishingContactVC::cellForRowAt(UITableView& tableView, const IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<ContactUsCell>(
        tableView.dequeueReusableCell(ContactUsCell::cellIdentifier, indexPath));
    if (!cell) return std::make_shared<UITableViewCell>();
    if (const ServiceContacts* contact = contactAt(indexPath.row())) {
        cell->hideSkeletonView();
        cell->configureCell(*contact);
        // A host without the icon leaves it empty; the row still shows and opens its link.
        if (auto icon = cell->imageIconView.lock())
            icon->setImage(UIImage::named(ContactKind::iconName(contact->type)));
        if (auto title = cell->titleLabel.lock()) title->setText(localized(ContactKind::titleKey(contact->type)));
    }
    return cell;
}

void FinishingContactVC::didSelectRowAt(UITableView&, const IndexPath& indexPath) {
    if (const ServiceContacts* contact = contactAt(indexPath.row())) openLink(ContactKind::linkText(*contact));
}

}  // namespace quil
