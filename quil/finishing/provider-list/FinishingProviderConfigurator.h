#pragma once

#include "quil/finishing/provider-list/FinishingProviderConfiguratorProtocol.h"

namespace quil {

// Builds the finishing provider list module around its screen, before the screen is pushed.
class FinishingProviderConfigurator : public FinishingProviderConfiguratorProtocol {
public:
    void configure(const std::shared_ptr<FinishingProviderListVC>& vc,
                   const FinishingProvidersListArguments& arguments) override;
};

}  // namespace quil
