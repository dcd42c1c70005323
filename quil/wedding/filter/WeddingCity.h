#pragma once

#include "quil/core/json/FieldTableFwd.h"

#include <cstdint>
#include <string>

namespace quil {

// A city as the wedding filter once described it; the filter's reply carries `Cities` instead.
struct WeddingCity {
    std::int64_t id = 0;
    std::string name;

    static const FieldTable<WeddingCity>& fields();
};

}  // namespace quil
