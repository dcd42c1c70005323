#pragma once

#include "quil/core/json/FieldTableFwd.h"
#include "quil/medical/providers/CatMedicalProvider.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quil {

// One page of the medical provider list.
struct CatMedicalProviderModel {
    std::optional<std::int64_t> totalRecords;
    // Absent counts as 0: no further page is asked.
    std::optional<std::int64_t> totalPages;
    std::optional<std::int64_t> pageSize;
    std::optional<std::int64_t> currentPage;
    // Required, possibly empty.
    std::vector<CatMedicalProvider> data;
    bool status = false;

    static const FieldTable<CatMedicalProviderModel>& fields();
};

}  // namespace quil
