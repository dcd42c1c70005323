#pragma once

#include <memory>

namespace quil {

class AllMedicalProviderTabVC;

// Builds the medical list's module for its screen.
class AllMedicalProvidersConfiguratorProtocol {
public:
    virtual ~AllMedicalProvidersConfiguratorProtocol() = default;
    virtual void configure(const std::shared_ptr<AllMedicalProviderTabVC>& vc) = 0;
};

}  // namespace quil
