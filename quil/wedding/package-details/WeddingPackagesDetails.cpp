/*
 * Maps the JSON keys of one wedding package onto WeddingPackagesDetails members, each key naming
 * the member it fills.
 */
#include "quil/wedding/package-details/WeddingPackagesDetails.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<WeddingPackagesDetails>& WeddingPackagesDetails::fields() {
    // A function-local static, built once on the first call (thread-safe by the language), then
    // reused by every later decode.
    static const auto table = FieldTable<WeddingPackagesDetails>()
        .field("about", &WeddingPackagesDetails::about)
        .field("details", &WeddingPackagesDetails::details)
        .field("subtitle", &WeddingPackagesDetails::subtitle)
        .field("type", &WeddingPackagesDetails::type)
        .field("id", &WeddingPackagesDetails::id)
        .field("title", &WeddingPackagesDetails::title)
        .field("price", &WeddingPackagesDetails::price)
        .field("images", &WeddingPackagesDetails::images);
    return table;
}

}  // namespace quil
