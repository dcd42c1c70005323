#pragma once

#include "quil/car/provider-list/CarProvidersListArguments.h"

namespace quil {

// Opens the car provider list from the filter.
class CarFilterRouterProtocol {
public:
    virtual ~CarFilterRouterProtocol() = default;

    virtual void navigateToProvierList(const CarProvidersListArguments& arguments) = 0;
};

}  // namespace quil
