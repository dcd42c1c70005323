#pragma once

#include "quil/core/json/FieldTableFwd.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quil {

// An id and a name (no reply of the library carries one).
struct CommonModelIdName {
    std::optional<std::int64_t> id;
    std::optional<std::string> name;

    static const FieldTable<CommonModelIdName>& fields();
};

}  // namespace quil
