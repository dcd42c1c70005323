#pragma once

#include <cstdint>
#include <optional>

namespace quil {

// The ids a car filter search narrows by, each absent when nothing was chosen. The location is
// the chosen area.
struct CarFilterIds {
    std::optional<std::int64_t> brandID;
    std::optional<std::int64_t> locationID;
    std::optional<std::int64_t> serviceID;

    bool operator==(const CarFilterIds&) const = default;
};

}  // namespace quil
