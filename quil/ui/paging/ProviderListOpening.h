#pragma once

#include "quil/core/enums/FromPage.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quil {

// How any vertical's provider list is opened, by name so that the category's name and the search
// text can never be swapped by position: `ViewAll` with the category's id and name, `Search` with
// the typed text. A vertical with a filter derives from it and adds what its filter hands over.
struct ProviderListOpening {
    std::optional<std::int64_t> catId;
    std::optional<std::string> catName;
    FromPage from = FromPage::ViewAll;
    std::optional<std::string> searchText;

    bool operator==(const ProviderListOpening&) const = default;
};

}  // namespace quil
