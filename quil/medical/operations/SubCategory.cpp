/*
 * Declares how an operation decodes from JSON: each key maps to the member of the same name, and
 * the nested "owner" decodes through Owner's own table. The table is a function-local static,
 * built once on first use.
 */
#include "quil/medical/operations/SubCategory.h"

#include "quil/core/json/FieldTable.h"

namespace quil::medical {

const FieldTable<SubCategory>& SubCategory::fields() {
    static const auto table = FieldTable<SubCategory>()
        .field("id", &SubCategory::id)
        .field("operationName", &SubCategory::operationName)
        .field("categoryName", &SubCategory::categoryName)
        .field("rate", &SubCategory::rate)
        .field("startFrom", &SubCategory::startFrom)
        .field("details", &SubCategory::details)
        .field("isFavourite", &SubCategory::isFavourite)
        .field("owner", &SubCategory::owner);
    return table;
}

}  // namespace quil::medical
