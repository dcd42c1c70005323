#pragma once

#include "quil/car/home/CarProviderModel.h"
#include "quil/core/Result.h"

namespace quil {

// Where the car home interactor delivers a page; held weakly.
class CarCategoryInteractorOutputProtocol {
public:
    virtual ~CarCategoryInteractorOutputProtocol() = default;

    virtual void categories(Result<CarProviderModel> result) = 0;
};

}  // namespace quil
