#pragma once

#include "quil/car/provider-page/CarDetailsConfiguratorProtocol.h"

namespace quil {

// Joins page, presenter, interactor and router for the provider `id`, before the page is pushed.
// Nothing is sent until the page's view loads.
class CarDetailsConfigurator : public CarDetailsConfiguratorProtocol {
public:
    void configure(const std::shared_ptr<CarDetailsViewController>& carDetailsViewController,
                   const std::string& id) override;
};

}  // namespace quil
