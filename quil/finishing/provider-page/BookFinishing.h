#pragma once

#include "quil/core/json/FieldTableFwd.h"

#include <cstdint>
#include <string>

namespace quil {

// A booking of a finishing provider's package on an instalment plan. Every member is required, and
// the last key is spelt "monthlyInstallment", with a small m, unlike CustomBookFinishing's.
struct BookFinishing {
    std::string ProviderId;
    std::int64_t InstallmentTypeId = 0;
    double DownPayment = 0;
    double TotalCost = 0;
    std::string PackageId;
    std::int64_t monthlyInstallment = 0;

    static const FieldTable<BookFinishing>& fields();
};

}  // namespace quil
