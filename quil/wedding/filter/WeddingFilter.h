#pragma once

#include "quil/core/json/FieldTableFwd.h"
#include "quil/core/records/Cities.h"
#include "quil/wedding/filter/WeddingCategory.h"
#include "quil/wedding/filter/WeedingProviderList.h"

#include <optional>
#include <vector>

namespace quil {

// The wedding filter's three lists, whole, in one reply.
struct WeddingFilter {
    std::optional<std::vector<WeddingCategory>> categories;
    std::optional<std::vector<Cities>> cities;
    std::optional<std::vector<WeedingProviderList>> weddingProviderList;

    static const FieldTable<WeddingFilter>& fields();
};

}  // namespace quil
