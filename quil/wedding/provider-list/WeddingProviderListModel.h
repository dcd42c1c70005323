#pragma once

#include "quil/core/json/FieldTableFwd.h"
#include "quil/wedding/home/WeddingProvider.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quil {

// The reply of the wedding provider list, whichever way it was opened: one page of providers.
struct WeddingProviderListModel {
    // The count label is computed from it; absent counts as 0.
    std::optional<std::int64_t> totalRecords;
    // Absent counts as 0: no further page is asked.
    std::optional<std::int64_t> totalPages;
    std::optional<std::int64_t> pageSize;
    std::optional<std::int64_t> currentPage;
    std::optional<std::vector<WeddingProvider>> data;
    bool status = false;

    static const FieldTable<WeddingProviderListModel>& fields();
};

}  // namespace quil
