#pragma once

#include "quil/core/json/FieldTableFwd.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quil {

// A sub-category of a main category (the medical categories).
struct Categories {
    std::string name;
    std::int64_t id = 0;
    // Relative asset path (JSON "imageUrl"); may be missing.
    std::optional<std::string> image;

    static const FieldTable<Categories>& fields();
};

}  // namespace quil
