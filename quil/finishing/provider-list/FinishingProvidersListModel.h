#pragma once

#include "quil/core/json/FieldTableFwd.h"
#include "quil/finishing/home/FinishingProvider.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quil {

// The reply of the finishing provider list, opened by category or by search: one page of
// providers. Its list may be missing.
struct FinishingProvidersListModel {
    // The count text is computed from it; absent counts as 0.
    std::optional<std::int64_t> totalRecords;
    // Absent counts as 0: no further page is asked.
    std::optional<std::int64_t> totalPages;
    std::optional<std::int64_t> pageSize;
    std::optional<std::int64_t> currentPage;
    std::optional<std::vector<FinishingProvider>> data;
    bool status = false;

    static const FieldTable<FinishingProvidersListModel>& fields();
};

}  // namespace quil
