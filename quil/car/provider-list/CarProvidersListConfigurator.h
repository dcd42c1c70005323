#pragma once

#include "quil/car/provider-list/CarProvidersListConfiguratorProtocol.h"

namespace quil {

// Joins screen, presenter, interactor and router of a car provider list. Sends nothing.
class CarProvidersListConfigurator : public CarProvidersListConfiguratorProtocol {
public:
    void configure(const std::shared_ptr<CarProvidersListVC>& vc, const CarProvidersListArguments& arguments) override;
};

}  // namespace quil
