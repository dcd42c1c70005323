#pragma once

#include "quil/core/json/FieldTableFwd.h"

#include <cstdint>
#include <string>

namespace quil {

// A booking of custom finishing work: the customer's and the provider's names and phones, a free
// text, the amounts, the plan and the category. Every member is required (an empty text is a
// value, a null one fails).
struct CustomBookFinishing {
    std::string FullName;
    std::string PhoneNumber;
    std::string ProviderName;
    std::string ProviderPhone;
    std::string AdditionalInfo;
    double TotalCost = 0;
    std::int64_t MonthlyInstallment = 0;
    std::int64_t InstallmentTypeId = 0;
    std::int64_t CategoryId = 0;
    double DownPayment = 0;

    static const FieldTable<CustomBookFinishing>& fields();
};

}  // namespace quil
