/*
 * Connects a finishing provider row to its layout. The constructor names five outlets, and waking
 * from the layout shows a placeholder. Each setter writes text or an image into its outlet only
 * while that outlet still exists. configureFinishingCell fills every outlet from one record, and
 * hideSkeletonView removes the placeholder.
 */
#include "quil/finishing/provider-list/FinishingProvidersListCell.h"

#include "quil/core/NumberText.h"
#include "quil/ui/ImageShowing.h"
#include "quil/ui/PlaceholderCell.h"

#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

#include <mutex>

namespace quil {

FinishingProvidersListCell::FinishingProvidersListCell() {
    // If the layout has no matching name, the weak pointer stays empty and that outlet's setter
    // does nothing.
    declareOutlet("providerNameLbl", providerNameLbl);
    declareOutlet("providerRateLbl", providerRateLbl);
    declareOutlet("providerImg", providerImg);
    declareOutlet("priceLbl", priceLbl);
    declareOutlet("categoryLbl", categoryLbl);
}

void FinishingProvidersListCell::registerWithLoader() {
    // call_once registers the class a single time, even if this is called again or from several
    // threads.
    static std::once_flag once;
    std::call_once(once,
                   [] { LayoutLoader::registerClass<FinishingProvidersListCell>("FinishingProvidersListCell"); });
}

void FinishingProvidersListCell::awakeFromNib() {
    // The base setup runs first, then the placeholder covers the row until it is filled.
    UITableViewCell::awakeFromNib();
    showPlaceholder(*this);
}

void FinishingProvidersListCell::hideSkeletonView() { hidePlaceholder(*this); }

void FinishingProvidersListCell::providerName(const std::string& with) {
    // Outlets are held weakly: if the label is gone, the text is dropped without error.
    if (auto label = providerNameLbl.lock()) label->setText(with);
}

void FinishingProvidersListCell::providerRate(const std::string& with) {
    if (auto label = providerRateLbl.lock()) label->setText(with);
}

void FinishingProvidersListCell::providerPrice(const std::string& with) {
    if (auto label = priceLbl.lock()) label->setText(with);
}

void FinishingProvidersListCell::categoryName(const std::string& with) {
    if (auto label = categoryLbl.lock()) label->setText(with);
}

void FinishingProvidersListCell::providerImage(const std::string& with) {
    // The image comes from the given URL, with avatarName as the fallback image.
    if (auto image = providerImg.lock()) ImageShowing().showImage(with, image, avatarName);
}

// Produces the same texts as FinishingProviderListRows::fillRow, but in a different order; the
// finished row looks the same.
void FinishingProvidersListCell::configureFinishingCell(const FinishingProvider& obj) {
    providerName(obj.name.value_or(""));
    providerRate(NumberText::plainDecimal(obj.rating.value_or(0)));
    providerPrice(" " + NumberText::plainDecimal(obj.pricePerMeter.value_or(0)) + " " + obj.pricingType.value_or("") +
                  " ");
    categoryName(obj.categoryName.value_or(""));
    providerImage(obj.logoUrl.value_or(""));
}

}  // namespace quil
