#pragma once

#include "quil/core/json/FieldTableFwd.h"
#include "quil/wedding/home/WeddingProvider.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// One wedding category with its featured providers: a row of the wedding home.
struct WeddingProvidersList {
    // The row's cards; absent keeps the row's placeholder cards, empty shows none.
    std::optional<std::vector<WeddingProvider>> featuredWedding;
    std::int64_t categoryId = 0;
    std::string categoryName;

    static const FieldTable<WeddingProvidersList>& fields();
};

}  // namespace quil
