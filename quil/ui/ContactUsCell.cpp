/*
 * Fills a contact row from a `ServiceContacts` record. Both constructors declare the same three
 * outlets. Configuring sets the two labels and leaves the icon outlet untouched.
 */
#include "quil/ui/ContactUsCell.h"

#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "quil/core/records/ServiceContacts.h"

namespace quil {

ContactUsCell::ContactUsCell() { declareOutlets(); }

ContactUsCell::ContactUsCell(std::string identifier) : PlaceholderTableCell(std::move(identifier)) {
    declareOutlets();
}

void ContactUsCell::declareOutlets() {
    declareOutlet("titleLabel", titleLabel);
    declareOutlet("descLabel", descLabel);
    declareOutlet("imageIconView", imageIconView);
}

void ContactUsCell::registerWithLoader() { LayoutLoader::registerClass<ContactUsCell>("ContactUsCell"); }

// Each label is set only if its weak outlet still resolves.
void ContactUsCell::configureCell(const ServiceContacts& obj) {
    if (auto title = titleLabel.lock()) title->setText(toString(obj.type));
    if (auto desc = descLabel.lock()) desc->setText(obj.value);
}

}  // namespace quil
