#pragma once

#include "quil/core/json/FieldTableFwd.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quil {

// An area of a city in the filter data.
struct Areas {
    std::int64_t id = 0;
    std::string name;
    std::optional<std::string> name2;

    static const FieldTable<Areas>& fields();
};

}  // namespace quil
