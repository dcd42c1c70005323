#pragma once

#include "quil/core/json/FieldTableFwd.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quil {

// One page of a medical list as the SDK server sends it: the paging counts and the page's items.
// Its field table is made for the two lists' items only (MedicalPage.cpp).
template <typename Item>
struct MedicalPage {
    std::optional<std::int64_t> totalRecords;
    // Absent counts as 0: no further page is asked.
    std::optional<std::int64_t> totalPages;
    std::optional<std::int64_t> pageSize;
    std::optional<std::int64_t> currentPage;
    // Required, possibly empty.
    std::vector<Item> data;
    bool status = false;

    static const FieldTable<MedicalPage>& fields();
};

}  // namespace quil
