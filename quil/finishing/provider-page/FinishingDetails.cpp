/*
 * Maps a finishing provider's details from JSON: its identity, texts, rating and reviews, the
 * lists of locations, images, contacts and branches, its pricing, product type, favourite flag,
 * packages and category ids.
 */
#include "quil/finishing/provider-page/FinishingDetails.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<FinishingDetails>& FinishingDetails::fields() {
    // Whether a key may be missing depends on its member's type: optional members accept absence,
    // while plain ones make the whole reply fail.
    static const auto table = FieldTable<FinishingDetails>()
        .field("id", &FinishingDetails::id)
        .field("name", &FinishingDetails::name)
        .field("logoUrl", &FinishingDetails::logoUrl)
        .field("imageUrl", &FinishingDetails::imageUrl)
        .field("about", &FinishingDetails::about)
        .field("rating", &FinishingDetails::rating)
        .field("reviews", &FinishingDetails::reviews)
        .field("locations", &FinishingDetails::locations)
        .field("images", &FinishingDetails::images)
        .field("contacts", &FinishingDetails::contacts)
        .field("branches", &FinishingDetails::branches)
        .field("pricePerMeter", &FinishingDetails::pricePerMeter)
        .field("productType", &FinishingDetails::productType)
        .field("isFavourite", &FinishingDetails::isFavourite)
        .field("pricingType", &FinishingDetails::pricingType)
        .field("packageDtos", &FinishingDetails::packageDtos)
        .field("categoryId", &FinishingDetails::categoryId)
        .field("subCategoryId", &FinishingDetails::subCategoryId);
    return table;
}

}  // namespace quil
