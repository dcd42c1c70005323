#pragma once

#include "quil/core/json/FieldTableFwd.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quil {

// One wedding provider as a card of the wedding home or a row of the provider list shows it.
struct WeddingProvider {
    // Logo path below the asset base URL.
    std::optional<std::string> logoUrl;
    std::int64_t rating = 0;
    bool isFavourite = false;
    // A text, not a number; opens the provider page.
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::int64_t locationCount = 0;
    // The provider's own category, sent with the id when its page opens.
    std::optional<std::int64_t> categoryId;
    std::optional<std::string> categoryName;

    static const FieldTable<WeddingProvider>& fields();
};

}  // namespace quil
