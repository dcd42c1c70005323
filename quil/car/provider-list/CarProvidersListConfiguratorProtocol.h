#pragma once

#include "quil/car/provider-list/CarProvidersListArguments.h"

#include <memory>

namespace quil {

class CarProvidersListVC;

// Builds the car provider list module around its screen, for one way of opening it.
class CarProvidersListConfiguratorProtocol {
public:
    virtual ~CarProvidersListConfiguratorProtocol() = default;

    virtual void configure(const std::shared_ptr<CarProvidersListVC>& vc, const CarProvidersListArguments& arguments) = 0;
};

}  // namespace quil
