#pragma once

#include "quil/core/json/FieldTableFwd.h"

#include <string>

namespace quil {

// One entry {code, error} of the "errors" array of a 400 reply; both members are required.
struct APIError {
    int code = 0;
    std::string error;

    static const FieldTable<APIError>& fields();
};

}  // namespace quil
