/*
 * Turns one finishing provider record into the texts of a list row; each absent field becomes an
 * empty text or a zero.
 */
#include "quil/finishing/provider-list/FinishingProviderListRows.h"

#include "quil/core/NumberText.h"

namespace quil {

void FinishingProviderListRows::fillRow(RowCell& cell, const Provider& provider) {
    cell.categoryName(provider.categoryName.value_or(""));
    cell.providerName(provider.name.value_or(""));
    cell.providerRate(NumberText::plainDecimal(provider.rating.value_or(0)));
    cell.providerImage(provider.logoUrl.value_or(""));
    // The price text has a space on each side and one between the amount and the pricing type.
    cell.providerPrice(" " + NumberText::plainDecimal(provider.pricePerMeter.value_or(0)) + " " +
                       provider.pricingType.value_or("") + " ");
}

}  // namespace quil
