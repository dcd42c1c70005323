#pragma once

#include "quil/core/json/FieldTableFwd.h"
#include "quil/car/home/CarProvider.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quil {

// One page of a car provider list (a category's providers, a search or a filter).
struct CarProviderListModel {
    std::optional<std::int64_t> totalRecords;
    std::optional<std::int64_t> totalPages;
    std::optional<std::int64_t> pageSize;
    std::optional<std::int64_t> currentPage;
    std::optional<std::vector<CarProvider>> data;
    bool status = false;

    static const FieldTable<CarProviderListModel>& fields();
};

}  // namespace quil
