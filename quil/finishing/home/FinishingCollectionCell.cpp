/*
 * Implements a finishing provider card. It binds the start-price label, registers the card with
 * the layout loader once, and fills itself either through the protocol setters or directly from a
 * FinishingProvider.
 */
#include "quil/finishing/home/FinishingCollectionCell.h"

#include "quil/core/NumberText.h"

#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UILabel.h"

#include <mutex>

namespace quil {

FinishingCollectionCell::FinishingCollectionCell() : ProviderCardCell(avatarName) {
    declareOutlet("startFromLbl", startFromLbl);
}

void FinishingCollectionCell::registerWithLoader() {
    static std::once_flag once;
    // call_once limits registration to one per process, even when several threads or tables ask
    // for it.
    std::call_once(once, [] { LayoutLoader::registerClass<FinishingCollectionCell>("FinishingCollectionCell"); });
}

void FinishingCollectionCell::startFrom(const std::string& with) {
    // The outlet is weak, so while no label is loaded the text is dropped.
    if (auto label = startFromLbl.lock()) label->setText(with);
}

void FinishingCollectionCell::configureCell(const FinishingProvider& obj) {
    // A provider with no id leaves opId empty.
    opId = obj.id.value_or("");
    setRate(NumberText::plainDecimal(obj.rating.value_or(0)));
    setProviderName(obj.name.value_or(""));
    // Missing values become 0 and an empty type. For example, 1500 with "m²" shows "1500.0 m²",
    // and 1500 with no type shows "1500.0 " with a trailing space.
    startFrom(NumberText::plainDecimal(obj.pricePerMeter.value_or(0)) + " " + obj.pricingType.value_or(""));
    setImage(obj.imageUrl.value_or(""));
}

}  // namespace quil
