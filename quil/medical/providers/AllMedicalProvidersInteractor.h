#pragma once

#include "quil/core/ClientInteractor.h"
#include "quil/medical/providers/AllMedicalProvidersInteractorOutputProtocol.h"
#include "quil/medical/providers/AllMedicalProvidersInteractorProtocol.h"

namespace quil {

// Sends the medical list's page requests through the client it was given and hands each reply to
// its output, dropping it when the interactor or its output is gone.
class AllMedicalProvidersInteractor
    : public ClientInteractor<AllMedicalProvidersInteractor, AllMedicalProvidersInteractorProtocol> {
public:
    using ClientInteractor::ClientInteractor;

    // GET "/Categories/getProvidersv2" with "categoryId", "page" and "pageSize" 10.
    void getAllMedicalProviders(int catId, int currentPage) override;
};

}  // namespace quil
