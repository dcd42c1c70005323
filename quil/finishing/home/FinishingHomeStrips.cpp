/*
 * Fills a strip card from a finishing provider and opens a provider's page, on behalf of the
 * shared strips presenter.
 */
#include "quil/finishing/home/FinishingHomeStrips.h"

#include "quil/core/NumberText.h"

namespace quil {

void FinishingHomeStrips::fillProvider(ProviderCell& cell, const Provider* provider) {
    // A null provider blanks all four texts, so a reused card keeps nothing of its previous
    // provider.
    if (!provider) {
        cell.setProviderName("");
        cell.setImage("");
        cell.setRate("");
        cell.startFrom("");
        return;
    }
    cell.setProviderName(provider->name.value_or(""));
    // This shows logoUrl, whereas FinishingCollectionCell::configureCell shows imageUrl.
    cell.setImage(provider->logoUrl.value_or(""));
    cell.setRate(NumberText::plainDecimal(provider->rating.value_or(0)));
    cell.startFrom(NumberText::plainDecimal(provider->pricePerMeter.value_or(0)) + " " +
                   provider->pricingType.value_or(""));
}

void FinishingHomeStrips::openProvider(Router& router, const Provider& provider) {
    // A provider without an id opens nothing.
    if (provider.id) router.navigateToDetails(*provider.id);
}

}  // namespace quil
