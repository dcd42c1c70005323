#pragma once

#include "quil/core/json/FieldTableFwd.h"
#include "quil/finishing/home/FinishingCategory.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quil {

// The reply of the finishing home's request: one page of finishing categories. Its list is
// required, unlike the provider list's.
struct FinishingCategoriesModel {
    std::vector<FinishingCategory> data;
    bool status = false;
    std::optional<std::int64_t> totalRecords;
    // The only paging member the home reads; absent counts as 0.
    std::optional<std::int64_t> totalPages;
    std::optional<std::int64_t> pageSize;
    std::optional<std::int64_t> currentPage;

    static const FieldTable<FinishingCategoriesModel>& fields();
};

}  // namespace quil
