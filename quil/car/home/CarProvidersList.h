#pragma once

#include "quil/core/json/FieldTableFwd.h"
#include "quil/car/home/CarProvider.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quil {

// One car-service category of the home with its providers, in server order.
struct CarProvidersList {
    std::vector<CarProvider> carServiceProviders;
    std::int64_t id = 0;
    std::string name;

    static const FieldTable<CarProvidersList>& fields();
};

}  // namespace quil
