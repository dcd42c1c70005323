#include "quil/instalments/plans/InstallmentValuesType.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<InstallmentValuesType>& InstallmentValuesType::fields() {
    static const auto table = FieldTable<InstallmentValuesType>()
        .field("id", &InstallmentValuesType::id)
        .field("adminFeesEquation", &InstallmentValuesType::adminFeesEquation)
        .amount("numberOfMonths", &InstallmentValuesType::numberOfMonths)
        .amount("adminFeesMonths", &InstallmentValuesType::adminFeesMonths)
        .amount("adminFeesMaxAmount", &InstallmentValuesType::adminFeesMaxAmount)
        .amount("interestPerMonth", &InstallmentValuesType::interestPerMonth)
        .amount("adminfeesPercentage", &InstallmentValuesType::adminfeesPercentage);
    return table;
}

}  // namespace quil
