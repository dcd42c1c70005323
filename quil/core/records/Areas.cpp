/*
 * Binds the JSON keys "id", "name" and "name2" to the members of Areas in one table built on first
 * use.
 */
#include "quil/core/records/Areas.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<Areas>& Areas::fields() {
    static const auto table = FieldTable<Areas>()
        .field("id", &Areas::id)
        .field("name", &Areas::name)
        .field("name2", &Areas::name2);
    return table;
}

}  // namespace quil
