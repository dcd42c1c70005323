/*
 * Maps the JSON keys "id" and "name" onto a wedding category; the table is built once, on first
 * call.
 */
#include "quil/wedding/filter/WeddingCategory.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<WeddingCategory>& WeddingCategory::fields() {
    static const auto table = FieldTable<WeddingCategory>()
        .field("id", &WeddingCategory::id)
        .field("name", &WeddingCategory::name);
    return table;
}

}  // namespace quil
