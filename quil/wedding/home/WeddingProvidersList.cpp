/*
 * Maps one category's JSON keys (featured providers, id and name) to its members, through a table
 * that is built once, on the first call.
 */
#include "quil/wedding/home/WeddingProvidersList.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<WeddingProvidersList>& WeddingProvidersList::fields() {
    static const auto table = FieldTable<WeddingProvidersList>()
        .field("featuredWedding", &WeddingProvidersList::featuredWedding)
        .field("categoryId", &WeddingProvidersList::categoryId)
        .field("categoryName", &WeddingProvidersList::categoryName);
    return table;
}

}  // namespace quil
