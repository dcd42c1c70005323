/*
 * Maps each JSON key of one plan onto the member of the same name, in a table built once on the
 * first call.
 */
#include "quil/instalments/plans/InstallmentValuesType.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<InstallmentValuesType>& InstallmentValuesType::fields() {
    static const auto table = FieldTable<InstallmentValuesType>()
        .field("id", &InstallmentValuesType::id)
        .field("adminFeesEquation", &InstallmentValuesType::adminFeesEquation)
        .field("numberOfMonths", &InstallmentValuesType::numberOfMonths)
        .field("adminFeesMonths", &InstallmentValuesType::adminFeesMonths)
        .field("adminFeesMaxAmount", &InstallmentValuesType::adminFeesMaxAmount)
        .field("interestPerMonth", &InstallmentValuesType::interestPerMonth)
        .field("adminfeesPercentage", &InstallmentValuesType::adminfeesPercentage);
    return table;
}

}  // namespace quil
