/*
 * Gives CarDetailsModel its JSON field table, binding "data" and "status" to the members of the
 * same name.
 */
#include "quil/car/provider-page/CarDetailsModel.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<CarDetailsModel>& CarDetailsModel::fields() {
    static const auto table = FieldTable<CarDetailsModel>()
        .field("data", &CarDetailsModel::data)
        .field("status", &CarDetailsModel::status);
    return table;
}

}  // namespace quil
