#pragma once

#include "quil/core/json/FieldTableFwd.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// One car provider as a home card or a list row shows it. Its id is a text, the key of its page.
struct CarProvider {
    std::optional<std::string> logoUrl;
    std::int64_t rating = 0;
    std::int64_t locationCount = 0;
    std::optional<bool> isLiked;
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::vector<std::string>> services;

    static const FieldTable<CarProvider>& fields();
};

}  // namespace quil
