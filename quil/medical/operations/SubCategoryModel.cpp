/*
 * Lists the JSON keys of an operations page for the SubCategory item type: the same six keys, in
 * the same order, as the generic MedicalPage table. The table is built once on the first call and
 * shared afterwards.
 */
#include "quil/medical/operations/SubCategoryModel.h"

#include "quil/core/json/FieldTable.h"

namespace quil::medical {

const FieldTable<SubCategoryModel>& SubCategoryModel::fields() {
    static const auto table = FieldTable<SubCategoryModel>()
        .field("totalRecords", &SubCategoryModel::totalRecords)
        .field("totalPages", &SubCategoryModel::totalPages)
        .field("pageSize", &SubCategoryModel::pageSize)
        .field("currentPage", &SubCategoryModel::currentPage)
        .field("data", &SubCategoryModel::data)
        .field("status", &SubCategoryModel::status);
    return table;
}

}  // namespace quil::medical
