/*
 * Maps the reply's "data" and "status" keys onto CarFilterModel, building the table once on first
 * use.
 */
#include "quil/car/filter/CarFilterModel.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<CarFilterModel>& CarFilterModel::fields() {
    static const auto table = FieldTable<CarFilterModel>()
        .field("data", &CarFilterModel::data)
        .field("status", &CarFilterModel::status);
    return table;
}

}  // namespace quil
