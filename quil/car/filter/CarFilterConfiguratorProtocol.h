#pragma once

#include <memory>

namespace quil {

class CarFilterVC;

// Builds the car filter module around its screen.
class CarFilterConfiguratorProtocol {
public:
    virtual ~CarFilterConfiguratorProtocol() = default;

    virtual void configure(const std::shared_ptr<CarFilterVC>& vc) = 0;
};

}  // namespace quil
