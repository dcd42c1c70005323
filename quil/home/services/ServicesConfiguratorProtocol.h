#pragma once

#include <memory>

namespace quil {

class ServicesVC;

// Builds the main-categories module around its screen.
class ServicesConfiguratorProtocol {
public:
    virtual ~ServicesConfiguratorProtocol() = default;

    virtual void configure(const std::shared_ptr<ServicesVC>& vc) = 0;
};

}  // namespace quil
