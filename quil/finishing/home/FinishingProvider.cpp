/*
 * Binds the nine keys of a finishing provider to the optional members of FinishingProvider in one
 * table built on first use. pricePerMeter and rating are doubles, isFavourite a bool, and the rest
 * texts.
 */
#include "quil/finishing/home/FinishingProvider.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<FinishingProvider>& FinishingProvider::fields() {
    // Keys are the server's camel-case names, and each one must match exactly for its member to be
    // filled.
    static const auto table = FieldTable<FinishingProvider>()
        .field("categoryName", &FinishingProvider::categoryName)
        .field("logoUrl", &FinishingProvider::logoUrl)
        .field("imageUrl", &FinishingProvider::imageUrl)
        .field("pricePerMeter", &FinishingProvider::pricePerMeter)
        .field("rating", &FinishingProvider::rating)
        .field("isFavourite", &FinishingProvider::isFavourite)
        .field("id", &FinishingProvider::id)
        .field("name", &FinishingProvider::name)
        .field("pricingType", &FinishingProvider::pricingType);
    return table;
}

}  // namespace quil
