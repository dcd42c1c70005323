#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quil {

// What the wedding filter narrows the providers by: a provider name (an empty text still counts),
// a city and a sub-category; each may be absent.
struct WeddingFilterChoices {
    std::optional<std::string> entityName;
    std::optional<std::int64_t> cityID;
    std::optional<std::int64_t> categoryID;

    bool operator==(const WeddingFilterChoices&) const = default;
};

}  // namespace quil
