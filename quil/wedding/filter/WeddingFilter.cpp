/*
 * Maps "categories", "cities" and "weddingProviderList" onto the filter's three optional lists; a
 * static local builds the table once, on first call.
 */
#include "quil/wedding/filter/WeddingFilter.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<WeddingFilter>& WeddingFilter::fields() {
    static const auto table = FieldTable<WeddingFilter>()
        .field("categories", &WeddingFilter::categories)
        .field("cities", &WeddingFilter::cities)
        .field("weddingProviderList", &WeddingFilter::weddingProviderList);
    return table;
}

}  // namespace quil
