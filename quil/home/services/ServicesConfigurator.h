#pragma once

#include "quil/home/services/ServicesConfiguratorProtocol.h"

namespace quil {

// Joins screen, presenter, interactor and router of the main-categories module.
class ServicesConfigurator : public ServicesConfiguratorProtocol {
public:
    void configure(const std::shared_ptr<ServicesVC>& vc) override;
};

}  // namespace quil
