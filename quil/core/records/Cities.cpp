/*
 * Binds "id", "name" and "areas" to Cities, where "areas" fills an optional list of nested Areas
 * records.
 */
#include "quil/core/records/Cities.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<Cities>& Cities::fields() {
    static const auto table = FieldTable<Cities>()
        .field("id", &Cities::id)
        .field("name", &Cities::name)
        .field("areas", &Cities::areas);
    return table;
}

}  // namespace quil
