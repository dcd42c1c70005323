/*
 * Maps the plan look-up reply's JSON keys "data" and "status" onto its members, in a table built
 * on the first call and returned by reference after that.
 */
#include "quil/instalments/plans/InstallmentValuesModel.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<InstallmentValuesModel>& InstallmentValuesModel::fields() {
    static const auto table = FieldTable<InstallmentValuesModel>()
        .field("data", &InstallmentValuesModel::data)
        .field("status", &InstallmentValuesModel::status);
    return table;
}

}  // namespace quil
