#pragma once

#include "quil/core/enums/FromPage.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quil {

// How a wedding provider list is opened, by name so that no two ids can be swapped by position:
// `ViewAll` with the category's id and name, `Search` with the typed text, `Filter` with the
// provider name, city and sub-category the filter hands over.
struct WeddingProvidersListArguments {
    std::optional<std::int64_t> catId;
    std::optional<std::string> catName;
    FromPage from = FromPage::ViewAll;
    std::optional<std::string> searchText;
    std::optional<std::string> entityName;
    std::optional<std::int64_t> cityID;
    std::optional<std::int64_t> categoryID;

    bool operator==(const WeddingProvidersListArguments&) const = default;
};

}  // namespace quil
