#pragma once

#include "quil/core/Result.h"
#include "quil/wedding/provider-page/WeddingDetialsModel.h"

namespace quil {

// Where the wedding provider page's interactor delivers the details; held weakly by the interactor.
class WeddingDetailsInteractorOutputProtocol {
public:
    virtual ~WeddingDetailsInteractorOutputProtocol() = default;

    virtual void weddingDetails(Result<WeddingDetialsModel> result) = 0;
};

}  // namespace quil
