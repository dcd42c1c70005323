/*
 * Gives CarDetails its JSON field table, binding each reply key to the member of the same name.
 */
#include "quil/car/provider-page/CarDetails.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<CarDetails>& CarDetails::fields() {
    // Built once, on the first call. Each key must match the reply's spelling exactly; a key that
    // differs leaves its member absent.
    static const auto table = FieldTable<CarDetails>()
        .field("isVerified", &CarDetails::isVerified)
        .field("isFavourite", &CarDetails::isFavourite)
        .field("rating", &CarDetails::rating)
        .field("reviews", &CarDetails::reviews)
        .field("services", &CarDetails::services)
        .field("branches", &CarDetails::branches)
        .field("contacts", &CarDetails::contacts)
        .field("brandTypes", &CarDetails::brandTypes)
        .field("id", &CarDetails::id)
        .field("name", &CarDetails::name)
        .field("logoUrl", &CarDetails::logoUrl)
        .field("imageUrl", &CarDetails::imageUrl)
        .field("about", &CarDetails::about)
        .field("categoryId", &CarDetails::categoryId)
        .field("subCategoryId", &CarDetails::subCategoryId);
    return table;
}

}  // namespace quil
