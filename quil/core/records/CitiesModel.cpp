/*
 * Binds a cities reply envelope's "data" list and "status" flag to CitiesModel through one field
 * table built on first use.
 */
#include "quil/core/records/CitiesModel.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<CitiesModel>& CitiesModel::fields() {
    static const auto table = FieldTable<CitiesModel>()
        .field("data", &CitiesModel::data)
        .field("status", &CitiesModel::status);
    return table;
}

}  // namespace quil
