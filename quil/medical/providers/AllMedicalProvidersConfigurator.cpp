/*
 * Builds the medical list's module for one screen: a new interactor over a new API client, then
 * presenter and router assembled around that screen, with the resulting presenter stored on it.
 */
#include "quil/medical/providers/AllMedicalProvidersConfigurator.h"

#include "quil/core/APICLient.h"
#include "quil/core/AssembleModule.h"
#include "quil/medical/providers/AllMedicalProviderTabVC.h"
#include "quil/medical/providers/AllMedicalProvidersInteractor.h"
#include "quil/medical/providers/AllMedicalProvidersPresenter.h"
#include "quil/medical/providers/AllMedicalProvidersRouter.h"

namespace quil {

void AllMedicalProvidersConfigurator::configure(const std::shared_ptr<AllMedicalProviderTabVC>& vc) {
    vc->presenter = assembleModule<AllMedicalProvidersPresenter, AllMedicalProvidersRouter>(
        vc, std::make_shared<AllMedicalProvidersInteractor>(APICLient()));
}

}  // namespace quil
