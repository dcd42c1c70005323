/*
 * Fills a branch row from a `ServiceBranch` record. Both constructors declare the same three
 * outlets, so a row built from the layout file and a row made under an identifier can both be
 * configured.
 */
#include "quil/ui/CarBranchCell.h"

#include "platform/foundation/URLReference.h"
#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "quil/core/records/ServiceBranch.h"

namespace quil {

CarBranchCell::CarBranchCell() { declareOutlets(); }

CarBranchCell::CarBranchCell(std::string identifier) : PlaceholderTableCell(std::move(identifier)) {
    declareOutlets();
}

void CarBranchCell::declareOutlets() {
    declareOutlet("locImgView", locImgView);
    declareOutlet("titleLabel", titleLabel);
    declareOutlet("descLabel", descLabel);
}

void CarBranchCell::registerWithLoader() { LayoutLoader::registerClass<CarBranchCell>("CarBranchCell"); }

// Outlets are weak, so each view is set only while it still exists. A missing name or area shows
// as empty text.
void CarBranchCell::configureBranchesCell(const ServiceBranch& item) {
    if (auto title = titleLabel.lock()) title->setText(item.name.value_or(""));
    if (auto desc = descLabel.lock()) desc->setText(item.areaName.value_or(""));
    // A reused row may have shown the icon for another branch.
    if (auto icon = locImgView.lock()) icon->setHidden(!URLReference::parse(item.url.value_or("")));
}

}  // namespace quil
