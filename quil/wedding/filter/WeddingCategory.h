#pragma once

#include "quil/core/json/FieldTableFwd.h"

#include <cstdint>
#include <string>

namespace quil {

// One wedding sub-category of the filter's drop-down.
struct WeddingCategory {
    std::int64_t id = 0;
    std::string name;

    static const FieldTable<WeddingCategory>& fields();
};

}  // namespace quil
