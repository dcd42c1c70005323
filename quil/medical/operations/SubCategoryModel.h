#pragma once

#include "quil/core/json/FieldTableFwd.h"
#include "quil/medical/operations/SubCategory.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quil::medical {

// One page of the operations list.
struct SubCategoryModel {
    std::optional<std::int64_t> totalRecords;
    // Absent counts as 0: no further page is asked.
    std::optional<std::int64_t> totalPages;
    std::optional<std::int64_t> pageSize;
    std::optional<std::int64_t> currentPage;
    // Required, possibly empty.
    std::vector<SubCategory> data;
    bool status = false;

    static const FieldTable<SubCategoryModel>& fields();
};

}  // namespace quil::medical
