/*
 * Maps a category's "name" and "items" JSON keys to PackageCategories. The table is built once, on
 * the first call.
 */
#include "quil/instalments/package-details/PackageCategories.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<PackageCategories>& PackageCategories::fields() {
    static const auto table = FieldTable<PackageCategories>()
        .field("name", &PackageCategories::name)
        .field("items", &PackageCategories::items);
    return table;
}

}  // namespace quil
