/*
 * Maps "data" and "status" onto the filter reply; the table is built once, on first call.
 */
#include "quil/wedding/filter/WeddingFilterModel.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<WeddingFilterModel>& WeddingFilterModel::fields() {
    static const auto table = FieldTable<WeddingFilterModel>()
        .field("data", &WeddingFilterModel::data)
        .field("status", &WeddingFilterModel::status);
    return table;
}

}  // namespace quil
