/*
 * Maps each JSON key to the CarProvider field of the same name.
 */
#include "quil/car/home/CarProvider.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<CarProvider>& CarProvider::fields() {
    // A function-local static is built once, on the first call, and the same table is returned to
    // every later caller.
    static const auto table = FieldTable<CarProvider>()
        .field("logoUrl", &CarProvider::logoUrl)
        .field("rating", &CarProvider::rating)
        .field("locationCount", &CarProvider::locationCount)
        .field("isLiked", &CarProvider::isLiked)
        .field("id", &CarProvider::id)
        .field("name", &CarProvider::name)
        .field("services", &CarProvider::services);
    return table;
}

}  // namespace quil
