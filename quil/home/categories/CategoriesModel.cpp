/*
 * Maps the JSON keys "data" and "status" onto the categories reply's members for decoding.
 */
#include "quil/home/categories/CategoriesModel.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<CategoriesModel>& CategoriesModel::fields() {
    // A function-local static, built on the first call and shared by every later decode.
    static const auto table = FieldTable<CategoriesModel>()
        .field("data", &CategoriesModel::data)
        .field("status", &CategoriesModel::status);
    return table;
}

}  // namespace quil
