#pragma once

#include <string>

namespace quil {

// Opens a provider's page from the car provider list.
class CarProvidersListRouterProtocol {
public:
    virtual ~CarProvidersListRouterProtocol() = default;

    // `for_` is the provider's id.
    virtual void navigateToDetails(const std::string& for_) = 0;
};

}  // namespace quil
