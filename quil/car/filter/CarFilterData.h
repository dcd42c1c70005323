#pragma once

#include "quil/core/json/FieldTableFwd.h"
#include "quil/car/filter/CarBrand.h"
#include "quil/car/filter/CarService.h"
#include "quil/core/records/Cities.h"

#include <optional>
#include <vector>

namespace quil {

// The filter's three choice lists; cities carry their areas.
struct CarFilterData {
    std::optional<std::vector<CarBrand>> brands;
    std::optional<std::vector<Cities>> cities;
    std::optional<std::vector<CarService>> categories;

    static const FieldTable<CarFilterData>& fields();
};

}  // namespace quil
