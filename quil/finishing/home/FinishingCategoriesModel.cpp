/*
 * Binds the finishing home's page reply to FinishingCategoriesModel: the required "data" list and
 * "status" flag, plus four optional paging counts under their camel-case server keys.
 */
#include "quil/finishing/home/FinishingCategoriesModel.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<FinishingCategoriesModel>& FinishingCategoriesModel::fields() {
    // A function-local static, so the table is built once, on the first call, and every later call
    // shares it.
    static const auto table = FieldTable<FinishingCategoriesModel>()
        .field("data", &FinishingCategoriesModel::data)
        .field("status", &FinishingCategoriesModel::status)
        .field("totalRecords", &FinishingCategoriesModel::totalRecords)
        .field("totalPages", &FinishingCategoriesModel::totalPages)
        .field("pageSize", &FinishingCategoriesModel::pageSize)
        .field("currentPage", &FinishingCategoriesModel::currentPage);
    return table;
}

}  // namespace quil
