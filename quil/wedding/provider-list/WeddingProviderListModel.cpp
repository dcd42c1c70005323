/*
 * Maps the JSON keys of one page of wedding providers onto WeddingProviderListModel: the paging
 * counts, the provider list and the status flag.
 */
#include "quil/wedding/provider-list/WeddingProviderListModel.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<WeddingProviderListModel>& WeddingProviderListModel::fields() {
    // Built once, on the first call, and reused by each later decode.
    static const auto table = FieldTable<WeddingProviderListModel>()
        .field("totalRecords", &WeddingProviderListModel::totalRecords)
        .field("totalPages", &WeddingProviderListModel::totalPages)
        .field("pageSize", &WeddingProviderListModel::pageSize)
        .field("currentPage", &WeddingProviderListModel::currentPage)
        .field("data", &WeddingProviderListModel::data)
        .field("status", &WeddingProviderListModel::status);
    return table;
}

}  // namespace quil
