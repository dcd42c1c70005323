/*
 * JSON mapping of the categories reply: the "data" array and the "status" flag, built once.
 */
#include "quil/home/services/ServicesModel.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<ServicesModel>& ServicesModel::fields() {
    static const auto table = FieldTable<ServicesModel>()
        .field("data", &ServicesModel::data)
        .field("status", &ServicesModel::status);
    return table;
}

}  // namespace quil
