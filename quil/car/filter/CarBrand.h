#pragma once

#include "quil/core/json/FieldTableFwd.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quil {

// A car brand of the filter. Listed and shown by `name`; the logo is carried, never shown.
struct CarBrand {
    std::string name;
    std::optional<std::string> name2;
    std::int64_t id = 0;
    std::string logoURL;

    static const FieldTable<CarBrand>& fields();
};

}  // namespace quil
