/*
 * Declares the interface that builds the finishing provider list's module around a screen and the
 * arguments the screen was opened with.
 */
#pragma once

#include "quil/finishing/provider-list/FinishingProvidersListArguments.h"

#include <memory>

namespace quil {

// Forward declared, because only shared pointers to the screen cross this interface.
class FinishingProviderListVC;

class FinishingProviderConfiguratorProtocol {
public:
    virtual ~FinishingProviderConfiguratorProtocol() = default;
    virtual void configure(const std::shared_ptr<FinishingProviderListVC>& vc,
                           const FinishingProvidersListArguments& arguments) = 0;
};

}  // namespace quil
