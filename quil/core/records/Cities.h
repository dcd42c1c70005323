#pragma once

#include "quil/core/json/FieldTableFwd.h"
#include "quil/core/records/Areas.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// A city of the filter data with its areas.
struct Cities {
    std::int64_t id = 0;
    std::string name;
    std::optional<std::vector<Areas>> areas;

    static const FieldTable<Cities>& fields();
};

}  // namespace quil
