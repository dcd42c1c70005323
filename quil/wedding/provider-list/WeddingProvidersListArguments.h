#pragma once

#include "quil/ui/paging/ProviderListOpening.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quil {

// How a wedding provider list is opened (ProviderListOpening), and for `Filter` the provider name,
// city and sub-category the filter hands over, by name so that no two ids can be swapped by
// position.
struct WeddingProvidersListArguments : ProviderListOpening {
    std::optional<std::string> entityName;
    std::optional<std::int64_t> cityID;
    std::optional<std::int64_t> categoryID;

    bool operator==(const WeddingProvidersListArguments&) const = default;
};

}  // namespace quil
