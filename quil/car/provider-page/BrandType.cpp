/*
 * Gives BrandType its JSON field table, binding the keys "brands", "id" and "name" to its members.
 */
#include "quil/car/provider-page/BrandType.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<BrandType>& BrandType::fields() {
    // The table is built once, on the first call, and then shared by every later call.
    static const auto table = FieldTable<BrandType>()
        .field("brands", &BrandType::brands)
        .field("id", &BrandType::id)
        .field("name", &BrandType::name);
    return table;
}

}  // namespace quil
