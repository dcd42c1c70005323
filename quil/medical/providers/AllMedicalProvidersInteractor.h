#pragma once

#include "quil/core/APICLient.h"
#include "quil/medical/providers/AllMedicalProvidersInteractorProtocol.h"

#include <memory>

namespace quil {

// Sends the medical list's page requests through the client it was given and hands each reply to
// its output, dropping it when the interactor or its output is gone.
class AllMedicalProvidersInteractor : public AllMedicalProvidersInteractorProtocol,
                                      public std::enable_shared_from_this<AllMedicalProvidersInteractor> {
public:
    explicit AllMedicalProvidersInteractor(APICLient client = APICLient());

    void viewDidLoad(const std::shared_ptr<AllMedicalProvidersInteractorOutputProtocol>& presenter) override;
    // GET "/Categories/getProvidersv2" with "categoryId", "page" and "pageSize" 10.
    void getAllMedicalProviders(int catId, int currentPage) override;

private:
    std::weak_ptr<AllMedicalProvidersInteractorOutputProtocol> presenter_;
    APICLient client_;
};

}  // namespace quil
