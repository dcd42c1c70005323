#pragma once

#include "quil/core/ClientInteractor.h"
#include "quil/finishing/provider-page/FinishingDetailsInteractorOutputProtocol.h"
#include "quil/finishing/provider-page/FinishingDetailsInteractorProtocol.h"

namespace quil {

// Sends the details request of one finishing provider with the module's own client and hands the
// result, unchanged, to its output if the interactor and the output still exist.
class FinishingDetailsInteractor
    : public ClientInteractor<FinishingDetailsInteractor, FinishingDetailsInteractorProtocol> {
public:
    using ClientInteractor::ClientInteractor;

    // GET "Finishing/details/<id>" (the id as one path segment) without parameters.
    void getFinishingDetails(const std::string& id) override;
};

}  // namespace quil
