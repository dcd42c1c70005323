#pragma once

#include <memory>

namespace quil {

class CarCategoryVC;

// Builds the car home module around its screen.
class CarCategoryConfiguratorProtocol {
public:
    virtual ~CarCategoryConfiguratorProtocol() = default;

    virtual void configure(const std::shared_ptr<CarCategoryVC>& vc) = 0;
};

}  // namespace quil
