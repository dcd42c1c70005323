/*
 * Maps the details reply's two keys, "data" and "status", onto the model; the table is built on
 * the first call and reused after that.
 */
#include "quil/finishing/provider-page/FinishingDetailsModel.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<FinishingDetailsModel>& FinishingDetailsModel::fields() {
    static const auto table = FieldTable<FinishingDetailsModel>()
        .field("data", &FinishingDetailsModel::data)
        .field("status", &FinishingDetailsModel::status);
    return table;
}

}  // namespace quil
