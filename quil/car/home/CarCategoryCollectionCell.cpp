/*
 * Fills a car provider card from a CarProvider record and registers the cell class with the layout
 * loader under its own name. The branch label joins the count with a localised suffix.
 */
#include "quil/car/home/CarCategoryCollectionCell.h"

#include "quil/car/home/CarProvider.h"
#include "quil/core/localization/Localized.h"

#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UILabel.h"

#include <mutex>

namespace quil {

// "carAvatar" is handed to the card base as the placeholder image.
CarCategoryCollectionCell::CarCategoryCollectionCell() : ProviderCardCell("carAvatar") {}

void CarCategoryCollectionCell::registerWithLoader() {
    // call_once registers the class only once, even when registerWithLoader is called repeatedly
    // or from several threads.
    static std::once_flag once;
    std::call_once(once, [] { LayoutLoader::registerClass<CarCategoryCollectionCell>("CarCategoryCollectionCell"); });
}

void CarCategoryCollectionCell::configureCell(const CarProvider& obj) {
    // opId becomes "" when the record has no id; the logo does the same.
    opId = obj.id.value_or("");
    setRate(std::to_string(obj.rating));
    if (auto label = itemProviderName.lock()) label->setText(obj.name);
    setnoOfBranches(std::to_string(obj.locationCount));
    setImage(obj.logoUrl.value_or(""));
}

void CarCategoryCollectionCell::setnoOfBranches(const std::string& with) {
    // The count and suffix are joined with no space between them, for example "3" followed by the
    // localised text.
    if (auto label = branchesLbl.lock()) label->setText(with + localized("provider.branches"));
}

}  // namespace quil
