#pragma once

#include "quil/ui/paging/ProviderListOpening.h"

#include <cstdint>
#include <optional>

namespace quil {

// How a car provider list is opened (ProviderListOpening), and for `Filter` the chosen brand, area
// (as the location) and service, by name so that no two ids can be swapped by position.
struct CarProvidersListArguments : ProviderListOpening {
    std::optional<std::int64_t> brandID;
    std::optional<std::int64_t> locationID;
    std::optional<std::int64_t> serviceID;

    bool operator==(const CarProvidersListArguments&) const = default;
};

}  // namespace quil
