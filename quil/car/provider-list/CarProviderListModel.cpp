/*
 * Maps the JSON keys of one provider list page to CarProviderListModel.
 */
#include "quil/car/provider-list/CarProviderListModel.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<CarProviderListModel>& CarProviderListModel::fields() {
    // Unlike the home's page, "data" here holds providers directly rather than categories. The
    // table is built on the first call only.
    static const auto table = FieldTable<CarProviderListModel>()
        .field("totalRecords", &CarProviderListModel::totalRecords)
        .field("totalPages", &CarProviderListModel::totalPages)
        .field("pageSize", &CarProviderListModel::pageSize)
        .field("currentPage", &CarProviderListModel::currentPage)
        .field("data", &CarProviderListModel::data)
        .field("status", &CarProviderListModel::status);
    return table;
}

}  // namespace quil
