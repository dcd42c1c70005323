#pragma once

#include "quil/core/json/FieldTableFwd.h"
#include "quil/car/filter/CarFilterData.h"

#include <optional>

namespace quil {

// The reply of the pre-filter request.
struct CarFilterModel {
    std::optional<CarFilterData> data;
    bool status = false;

    static const FieldTable<CarFilterModel>& fields();
};

}  // namespace quil
