#pragma once

#include "quil/core/Result.h"
#include "quil/wedding/provider-list/WeddingProviderListModel.h"

namespace quil {

// Where the wedding provider list interactor delivers a page of providers.
class WeddingProviderListInteractorOutputProtocol {
public:
    virtual ~WeddingProviderListInteractorOutputProtocol() = default;
    virtual void weddingServiceProviders(Result<WeddingProviderListModel> result) = 0;
};

}  // namespace quil
