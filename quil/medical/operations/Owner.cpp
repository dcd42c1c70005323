/*
 * Maps the provider's JSON keys to its members. The table is built on first use and reused by
 * every later decode.
 */
#include "quil/medical/operations/Owner.h"

#include "quil/core/json/FieldTable.h"

namespace quil::medical {

const FieldTable<Owner>& Owner::fields() {
    static const auto table = FieldTable<Owner>()
        .field("id", &Owner::id)
        .field("imageUrl", &Owner::imageUrl)
        .field("name", &Owner::name)
        .field("type", &Owner::type);
    return table;
}

}  // namespace quil::medical
