/*
 * Maps a custom finishing booking to its JSON keys, each starting with a capital letter, including
 * "MonthlyInstallment".
 */
#include "quil/finishing/provider-page/CustomBookFinishing.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<CustomBookFinishing>& CustomBookFinishing::fields() {
    // Each key is bound to a member pointer. "TotalCost" and "DownPayment" are decimals, while
    // "MonthlyInstallment" and both ids are whole numbers, so a fraction sent there does not fit
    // the member.
    static const auto table = FieldTable<CustomBookFinishing>()
        .field("FullName", &CustomBookFinishing::FullName)
        .field("PhoneNumber", &CustomBookFinishing::PhoneNumber)
        .field("ProviderName", &CustomBookFinishing::ProviderName)
        .field("ProviderPhone", &CustomBookFinishing::ProviderPhone)
        .field("AdditionalInfo", &CustomBookFinishing::AdditionalInfo)
        .field("TotalCost", &CustomBookFinishing::TotalCost)
        .field("MonthlyInstallment", &CustomBookFinishing::MonthlyInstallment)
        .field("InstallmentTypeId", &CustomBookFinishing::InstallmentTypeId)
        .field("CategoryId", &CustomBookFinishing::CategoryId)
        .field("DownPayment", &CustomBookFinishing::DownPayment);
    return table;
}

}  // namespace quil
