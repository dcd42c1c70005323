/*
 * Maps the details reply's JSON keys "data" and "status" onto WeddingDetialsModel's members.
 */
#include "quil/wedding/provider-page/WeddingDetialsModel.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<WeddingDetialsModel>& WeddingDetialsModel::fields() {
    // A function-local static, so the table is built on the first call and reused by every decode.
    static const auto table = FieldTable<WeddingDetialsModel>()
        .field("data", &WeddingDetialsModel::data)
        .field("status", &WeddingDetialsModel::status);
    return table;
}

}  // namespace quil
