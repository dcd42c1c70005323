#include "quil/wedding/contact-tab/WeddingContactUsViewController.h"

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

WeddingContactUsViewController::WeddingContactUsViewController()
    : UIViewController("WeddingContactUsViewController", frameworkBundle()) {
    ContactUsCell::registerWithLoader();
    declareOutlet("tableView", tableView);
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

std::shared_ptr<WeddingContactUsViewController> WeddingContactUsViewController::fromCoder() { fatalInitCoder(); }

void WeddingContactUsViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    auto table = tableView.lock();
    if (!table) return;
    auto self = shared_from_this();
    table->setDelegate(std::dynamic_pointer_cast<UITableViewDelegate>(self));
    table->setDataSource(std::dynamic_pointer_cast<UITableViewDataSource>(self));
    table->reloadData();
    table->registerNib(cellId, frameworkBundle(), cellId);
}

const ServiceContacts* WeddingContactUsViewController::contactAt(int row) const {
    if (!weddingContact || row < 0 || static_cast<std::size_t>(row) >= weddingContact->size()) return nullptr;
    return &(*weddingContact)[static_cast<std::size_t>(row)];
}

int WeddingContactUsViewController::numberOfRowsInSection(UITableView&, int) {
    return weddingContact ? static_cast<int>(weddingContact->size()) : 0;
}

std::shared_ptr<UITableViewCell> WeddingContactUsViewController::cellForRowAt(UITableView& tableView,
                                                                              const IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<ContactUsCell>(tableView.dequeueReusableCell(cellId, indexPath));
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

void WeddingContactUsViewController::didSelectRowAt(UITableView&, const IndexPath& indexPath) {
    if (const ServiceContacts* contact = contactAt(indexPath.row())) openLink(ContactKind::linkText(*contact));
}

}  // namespace quil
