/*
 * Maps each JSON key of a car home page to the CarProviderModel field of the same name.
 */
#include "quil/car/home/CarProviderModel.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<CarProviderModel>& CarProviderModel::fields() {
    // Built on the first call only; later calls return the same table.
    static const auto table = FieldTable<CarProviderModel>()
        .field("totalRecords", &CarProviderModel::totalRecords)
        .field("totalPages", &CarProviderModel::totalPages)
        .field("pageSize", &CarProviderModel::pageSize)
        .field("currentPage", &CarProviderModel::currentPage)
        .field("data", &CarProviderModel::data)
        .field("status", &CarProviderModel::status);
    return table;
}

}  // namespace quil
