/*
 * Maps the JSON keys name, name2, id and logoURL to CarBrand's members. The table is built once,
 * on first call, and shared after.
 */
#include "quil/car/filter/CarBrand.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<CarBrand>& CarBrand::fields() {
    static const auto table = FieldTable<CarBrand>()
        .field("name", &CarBrand::name)
        .field("name2", &CarBrand::name2)
        .field("id", &CarBrand::id)
        .field("logoURL", &CarBrand::logoURL);
    return table;
}

}  // namespace quil
