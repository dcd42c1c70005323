#pragma once

#include "quil/core/enums/FromPage.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quil {

// How a car provider list is opened, by name so that no two ids can be swapped by position:
// `ViewAll` with the category's id and name, `Search` with the typed text, `Filter` with the
// chosen brand, area (as the location) and service.
struct CarProvidersListArguments {
    std::optional<std::int64_t> catId;
    std::optional<std::string> catName;
    FromPage from = FromPage::ViewAll;
    std::optional<std::string> searchText;
    std::optional<std::int64_t> brandID;
    std::optional<std::int64_t> locationID;
    std::optional<std::int64_t> serviceID;

    bool operator==(const CarProvidersListArguments&) const = default;
};

}  // namespace quil
