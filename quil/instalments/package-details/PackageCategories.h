#pragma once

#include "quil/core/json/FieldTableFwd.h"

#include <optional>
#include <string>

namespace quil {

// One named group of a package's items. `items` holds all of them in one text with "||" between
// neighbours, exactly as received; the screen turns it into bullets.
struct PackageCategories {
    std::optional<std::string> name;
    std::optional<std::string> items;

    static const FieldTable<PackageCategories>& fields();
};

}  // namespace quil
