#pragma once

#include "quil/core/json/FieldTableFwd.h"
#include "quil/wedding/home/WeddingProvidersList.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quil {

// The reply of the wedding home's request: one page of wedding categories.
struct WeddingProviderModel {
    std::optional<std::int64_t> totalRecords;
    // The only paging member the home reads; absent counts as 0.
    std::optional<std::int64_t> totalPages;
    std::optional<std::int64_t> pageSize;
    std::optional<std::int64_t> currentPage;
    std::optional<std::vector<WeddingProvidersList>> data;
    bool status = false;

    static const FieldTable<WeddingProviderModel>& fields();
};

}  // namespace quil
