#pragma once

#include <cstdint>
#include <string>

namespace quil {

// Where the wedding provider list goes: a provider's page.
class WeddingProviderListRouterProtocol {
public:
    virtual ~WeddingProviderListRouterProtocol() = default;
    // `for_` is the provider's id, `categoryID` the provider's own category.
    virtual void navigateToDetails(const std::string& for_, std::int64_t categoryID) = 0;
};

}  // namespace quil
