#pragma once

#include "quil/core/Result.h"
#include "quil/finishing/provider-list/FinishingProvidersListModel.h"

namespace quil {

// Where the finishing provider list interactor delivers a page of providers.
class FinishingProviderInteractorOutputProtocol {
public:
    virtual ~FinishingProviderInteractorOutputProtocol() = default;
    virtual void finishingServiceProviders(Result<FinishingProvidersListModel> result) = 0;
};

}  // namespace quil
