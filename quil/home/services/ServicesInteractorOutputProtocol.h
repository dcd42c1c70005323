#pragma once

#include "quil/core/Result.h"
#include "quil/home/services/ServicesModel.h"

namespace quil {

// Where the main-categories interactor delivers its result; held weakly by the interactor.
class ServicesInteractorOutputProtocol {
public:
    virtual ~ServicesInteractorOutputProtocol() = default;

    virtual void services(Result<ServicesModel> result) = 0;
};

}  // namespace quil
