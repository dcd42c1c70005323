#pragma once

#include "quil/car/provider-page/CarDetailsModel.h"
#include "quil/core/Result.h"

namespace quil {

// Where the car provider page's interactor delivers the details; held weakly by the interactor.
class CarDetailsInteractorOutputProtocol {
public:
    virtual ~CarDetailsInteractorOutputProtocol() = default;

    virtual void carDetails(Result<CarDetailsModel> result) = 0;
};

}  // namespace quil
