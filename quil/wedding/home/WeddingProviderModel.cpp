/*
 * Maps the JSON keys of a category-page reply to its members, with data holding the page's
 * categories. The table is static: it is built on the first call and reused after that.
 */
#include "quil/wedding/home/WeddingProviderModel.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<WeddingProviderModel>& WeddingProviderModel::fields() {
    static const auto table = FieldTable<WeddingProviderModel>()
        .field("totalRecords", &WeddingProviderModel::totalRecords)
        .field("totalPages", &WeddingProviderModel::totalPages)
        .field("pageSize", &WeddingProviderModel::pageSize)
        .field("currentPage", &WeddingProviderModel::currentPage)
        .field("data", &WeddingProviderModel::data)
        .field("status", &WeddingProviderModel::status);
    return table;
}

}  // namespace quil
