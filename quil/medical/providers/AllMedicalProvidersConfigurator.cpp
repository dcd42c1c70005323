#include "quil/medical/providers/AllMedicalProvidersConfigurator.h"

#include "quil/core/APICLient.h"
#include "quil/medical/providers/AllMedicalProviderTabVC.h"
#include "quil/medical/providers/AllMedicalProvidersInteractor.h"
#include "quil/medical/providers/AllMedicalProvidersPresenter.h"
#include "quil/medical/providers/AllMedicalProvidersRouter.h"

namespace quil {

void AllMedicalProvidersConfigurator::configure(const std::shared_ptr<AllMedicalProviderTabVC>& vc) {
    auto router = std::make_shared<AllMedicalProvidersRouter>(vc);
    auto interactor = std::make_shared<AllMedicalProvidersInteractor>(APICLient());
    vc->presenter = AllMedicalProvidersPresenter::make(vc, router, interactor);
}

}  // namespace quil
