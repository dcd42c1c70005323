#pragma once

#include "quil/core/json/FieldTableFwd.h"
#include "quil/core/records/Cities.h"

#include <vector>

namespace quil {

// A reply envelope holding a list of cities (no reply of the library carries one).
struct CitiesModel {
    std::vector<Cities> data;
    bool status = false;

    static const FieldTable<CitiesModel>& fields();
};

}  // namespace quil
