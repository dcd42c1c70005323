/*
 * Binds the keys "id" and "name" to the two optional members of CommonModelIdName, in a table
 * built once and then shared.
 */
#include "quil/core/records/CommonModelIdName.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<CommonModelIdName>& CommonModelIdName::fields() {
    static const auto table = FieldTable<CommonModelIdName>()
        .field("id", &CommonModelIdName::id)
        .field("name", &CommonModelIdName::name);
    return table;
}

}  // namespace quil
