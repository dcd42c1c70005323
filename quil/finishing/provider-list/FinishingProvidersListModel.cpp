/*
 * Maps one page of the provider-list reply from JSON: total records, total pages, page size,
 * current page, the providers under "data" and the status flag.
 */
#include "quil/finishing/provider-list/FinishingProvidersListModel.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<FinishingProvidersListModel>& FinishingProvidersListModel::fields() {
    // Each key is bound to a member pointer; the table is built on the first call and shared by
    // later parses.
    static const auto table = FieldTable<FinishingProvidersListModel>()
        .field("totalRecords", &FinishingProvidersListModel::totalRecords)
        .field("totalPages", &FinishingProvidersListModel::totalPages)
        .field("pageSize", &FinishingProvidersListModel::pageSize)
        .field("currentPage", &FinishingProvidersListModel::currentPage)
        .field("data", &FinishingProvidersListModel::data)
        .field("status", &FinishingProvidersListModel::status);
    return table;
}

}  // namespace quil
