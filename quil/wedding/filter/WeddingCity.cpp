/*
 * Maps the JSON keys "id" and "name" onto a wedding city; the table is built once, on first call.
 */
#include "quil/wedding/filter/WeddingCity.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<WeddingCity>& WeddingCity::fields() {
    static const auto table = FieldTable<WeddingCity>()
        .field("id", &WeddingCity::id)
        .field("name", &WeddingCity::name);
    return table;
}

}  // namespace quil
