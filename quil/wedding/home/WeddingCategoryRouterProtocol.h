#pragma once

#include "quil/wedding/provider-list/WeddingProvidersListArguments.h"

#include <cstdint>
#include <string>

namespace quil {

// Where the wedding home goes: a provider list, a provider's page or the filter.
class WeddingCategoryRouterProtocol {
public:
    virtual ~WeddingCategoryRouterProtocol() = default;

    virtual void navigateToProvierList(const WeddingProvidersListArguments& arguments) = 0;
    // `for_` is the provider's id, `categoryID` the provider's own category.
    virtual void navigateToDetails(const std::string& for_, std::int64_t categoryID) = 0;
    virtual void navigateToFilter() = 0;
};

}  // namespace quil
