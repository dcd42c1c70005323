#pragma once

#include "quil/core/enums/InstallmentEquation.h"
#include "quil/core/json/FieldTableFwd.h"

#include <cstdint>

namespace quil {

// One instalment plan as the server offers it. Decoded strictly: every member is required, the
// integers must be integral and the equation 1 or 2. Held by value and never changed once decoded.
struct InstallmentValuesType {
    std::int64_t id = 0;
    // Which administration-fee formula applies.
    InstallmentEquation adminFeesEquation = InstallmentEquation::equation1;
    // The number of monthly instalments.
    std::int64_t numberOfMonths = 0;
    // The month count that divides the fee rate under equation1.
    std::int64_t adminFeesMonths = 0;
    // equation1's price threshold: strictly above it the fee is charged on the financed amount.
    double adminFeesMaxAmount = 0;
    // Interest per month as a plain fraction (0.015 is 1.5 %).
    double interestPerMonth = 0;
    // The fee rate as a plain fraction (JSON key spelled with a lower-case f).
    double adminfeesPercentage = 0;

    static const FieldTable<InstallmentValuesType>& fields();
};

}  // namespace quil
