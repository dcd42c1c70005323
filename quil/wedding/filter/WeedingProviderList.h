#pragma once

#include "quil/core/json/FieldTableFwd.h"

#include <string>

namespace quil {

// One provider name that the filter's name field suggests. `name2` must be present but is never
// shown.
struct WeedingProviderList {
    std::string name;
    std::string name2;

    static const FieldTable<WeedingProviderList>& fields();
};

}  // namespace quil
