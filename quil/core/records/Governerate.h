#pragma once

#include "quil/core/json/FieldTableFwd.h"
#include "quil/core/records/Cities.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quil {

// A governorate with its cities (no reply of the library carries one).
struct Governerate {
    std::string name;
    std::int64_t id = 0;
    std::vector<Cities> cities;

    static const FieldTable<Governerate>& fields();
};

}  // namespace quil
