#pragma once

#include "quil/car/home/CarCategoryConfiguratorProtocol.h"

namespace quil {

// Joins screen, presenter, interactor (with its own client) and router of the car home. Sends nothing.
class CarCategoryConfigurator : public CarCategoryConfiguratorProtocol {
public:
    void configure(const std::shared_ptr<CarCategoryVC>& vc) override;
};

}  // namespace quil
