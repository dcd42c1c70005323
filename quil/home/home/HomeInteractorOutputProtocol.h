#pragma once

#include "quil/core/Result.h"
#include "quil/home/home/AuthenticationModel.h"

namespace quil {

// Where the home interactor delivers the authentication result; held weakly by the interactor.
class HomeInteractorOutputProtocol {
public:
    virtual ~HomeInteractorOutputProtocol() = default;

    virtual void services(Result<AuthenticationModel> result) = 0;
};

}  // namespace quil
