#pragma once

#include <memory>

namespace quil {

class HomeVC;

// Builds the home module around its screen.
class HomeConfiguratorProtocol {
public:
    virtual ~HomeConfiguratorProtocol() = default;

    virtual void configure(const std::shared_ptr<HomeVC>& vc) = 0;
};

}  // namespace quil
