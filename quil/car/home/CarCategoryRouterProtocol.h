#pragma once

#include "quil/car/provider-list/CarProvidersListArguments.h"

#include <string>

namespace quil {

// Where the car home goes: a provider list, a provider's page or the filter.
class CarCategoryRouterProtocol {
public:
    virtual ~CarCategoryRouterProtocol() = default;

    virtual void navigateToProvierList(const CarProvidersListArguments& arguments) = 0;
    // `for_` is the provider's id.
    virtual void navigateToDetails(const std::string& for_) = 0;
    virtual void navigateToFilter() = 0;
};

}  // namespace quil
