#pragma once

#include "quil/core/json/FieldTableFwd.h"

#include <optional>
#include <string>

namespace quil {

// One branch of a provider; every field may be absent.
struct ServiceBranch {
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::string> areaName;
    std::optional<std::string> url;

    static const FieldTable<ServiceBranch>& fields();
};

}  // namespace quil
