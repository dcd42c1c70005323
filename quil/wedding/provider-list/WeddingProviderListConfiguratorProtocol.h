/*
 * The interface that builds a wedding provider list module around its screen from the arguments
 * the list was opened with.
 */
#pragma once

#include "quil/wedding/provider-list/WeddingProvidersListArguments.h"

#include <memory>

namespace quil {

class WeddingProvidersListVC;

class WeddingProviderListConfiguratorProtocol {
public:
    virtual ~WeddingProviderListConfiguratorProtocol() = default;
    virtual void configure(const std::shared_ptr<WeddingProvidersListVC>& vc,
                           const WeddingProvidersListArguments& arguments) = 0;
};

}  // namespace quil
