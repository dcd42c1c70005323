#pragma once

#include "quil/car/provider-list/CarProviderListModel.h"
#include "quil/core/Result.h"

namespace quil {

// Where the car provider list interactor delivers a page; held weakly.
class CarProvidersListInteractorOutputProtocol {
public:
    virtual ~CarProvidersListInteractorOutputProtocol() = default;

    virtual void carServiceProviders(Result<CarProviderListModel> result) = 0;
};

}  // namespace quil
