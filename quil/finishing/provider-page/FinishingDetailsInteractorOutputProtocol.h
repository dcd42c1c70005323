#pragma once

#include "quil/core/Result.h"
#include "quil/finishing/provider-page/FinishingDetailsModel.h"

namespace quil {

// Where the finishing provider page's interactor delivers the details; held weakly by the
// interactor.
class FinishingDetailsInteractorOutputProtocol {
public:
    virtual ~FinishingDetailsInteractorOutputProtocol() = default;

    virtual void finishingDetails(Result<FinishingDetailsModel> result) = 0;
};

}  // namespace quil
