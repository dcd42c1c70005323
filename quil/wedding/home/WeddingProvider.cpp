/*
 * Maps each JSON key of one wedding provider to the member it fills. The function-local static
 * builds the table once, on the first call, and every later call returns that same table.
 */
#include "quil/wedding/home/WeddingProvider.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<WeddingProvider>& WeddingProvider::fields() {
    static const auto table = FieldTable<WeddingProvider>()
        .field("logoUrl", &WeddingProvider::logoUrl)
        .field("rating", &WeddingProvider::rating)
        .field("isFavourite", &WeddingProvider::isFavourite)
        .field("id", &WeddingProvider::id)
        .field("name", &WeddingProvider::name)
        .field("locationCount", &WeddingProvider::locationCount)
        .field("categoryId", &WeddingProvider::categoryId)
        .field("categoryName", &WeddingProvider::categoryName);
    return table;
}

}  // namespace quil
