/*
 * Maps the JSON keys "brands", "cities" and "categories" onto the filter data's optional lists,
 * building the table once on first use.
 */
#include "quil/car/filter/CarFilterData.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<CarFilterData>& CarFilterData::fields() {
    static const auto table = FieldTable<CarFilterData>()
        .field("brands", &CarFilterData::brands)
        .field("cities", &CarFilterData::cities)
        .field("categories", &CarFilterData::categories);
    return table;
}

}  // namespace quil
