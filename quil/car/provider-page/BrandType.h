#pragma once

#include "quil/core/json/FieldTableFwd.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// One named group of the car brands a provider serves; `name` is the only required member.
struct BrandType {
    std::optional<std::vector<std::string>> brands;
    std::optional<std::int64_t> id;
    std::string name;

    static const FieldTable<BrandType>& fields();
};

}  // namespace quil
