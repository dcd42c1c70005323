/*
 * Declares the paging envelope of the car home's category reply, read through fields().
 */
#pragma once

#include "quil/core/json/FieldTableFwd.h"
#include "quil/car/home/CarProvidersList.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quil {

// One page of the car home's categories.
struct CarProviderModel {
    std::optional<std::int64_t> totalRecords;
    std::optional<std::int64_t> totalPages;
    std::optional<std::int64_t> pageSize;
    std::optional<std::int64_t> currentPage;
    // Each element is a whole category with its own providers, so one page fills several strips.
    std::optional<std::vector<CarProvidersList>> data;
    bool status = false;

    static const FieldTable<CarProviderModel>& fields();
};

}  // namespace quil
