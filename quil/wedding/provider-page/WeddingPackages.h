#pragma once

#include "quil/core/json/FieldTableFwd.h"

#include <optional>
#include <string>

namespace quil {

// One package (or product) of a wedding provider. "id", "title" and "price" are required (a
// missing or null one, or a wrong JSON type, fails the whole reply); "subtitle" is optional.
struct WeddingPackages {
    std::string id;
    std::string title;
    std::optional<std::string> subtitle;
    // Any JSON number (an integer too).
    double price = 0;

    static const FieldTable<WeddingPackages>& fields();
};

}  // namespace quil
