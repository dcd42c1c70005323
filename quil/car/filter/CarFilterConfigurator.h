#pragma once

#include "quil/car/filter/CarFilterConfiguratorProtocol.h"

namespace quil {

// Joins screen, presenter, interactor and router of the car filter. Sends nothing.
class CarFilterConfigurator : public CarFilterConfiguratorProtocol {
public:
    void configure(const std::shared_ptr<CarFilterVC>& vc) override;
};

}  // namespace quil
