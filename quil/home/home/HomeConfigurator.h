#pragma once

#include "quil/home/home/HomeConfiguratorProtocol.h"

namespace quil {

// Joins screen, presenter, interactor and router of the home module.
class HomeConfigurator : public HomeConfiguratorProtocol {
public:
    void configure(const std::shared_ptr<HomeVC>& vc) override;
};

}  // namespace quil
