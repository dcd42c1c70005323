#pragma once

#include "quil/wedding/provider-list/WeddingProviderListConfiguratorProtocol.h"

namespace quil {

// Builds the wedding provider list module around its screen, before the screen is pushed.
class WeddingProviderListConfigurator : public WeddingProviderListConfiguratorProtocol {
public:
    void configure(const std::shared_ptr<WeddingProvidersListVC>& vc,
                   const WeddingProvidersListArguments& arguments) override;
};

}  // namespace quil
