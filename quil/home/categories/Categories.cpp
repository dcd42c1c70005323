/*
 * Maps the sub-category's members to JSON keys, reading image from "imageUrl"; the table is built
 * once and reused.
 */
#include "quil/home/categories/Categories.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<Categories>& Categories::fields() {
    static const auto table = FieldTable<Categories>()
        .field("name", &Categories::name)
        .field("id", &Categories::id)
        .field("imageUrl", &Categories::image);
    return table;
}

}  // namespace quil
