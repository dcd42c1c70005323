#pragma once

#include "quil/car/filter/CarFilterModel.h"
#include "quil/core/Result.h"

namespace quil {

// Where the car filter interactor delivers the choice lists; held weakly.
class CarFilterInteractorOutputProtocol {
public:
    virtual ~CarFilterInteractorOutputProtocol() = default;

    virtual void preCarService(Result<CarFilterModel> result) = 0;
};

}  // namespace quil
