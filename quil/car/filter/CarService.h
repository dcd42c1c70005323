#pragma once

#include "quil/core/json/FieldTableFwd.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quil {

// A service category of car providers, as the filter lists it.
struct CarService {
    std::string name;
    std::optional<std::string> name2;
    std::int64_t id = 0;
    std::optional<std::string> description;
    std::optional<std::string> imageUrl;

    static const FieldTable<CarService>& fields();
};

}  // namespace quil
