/*
 * Wires the finishing home. A new APICLient goes into a new interactor, and assembleModule builds
 * the presenter and router around the screen and that interactor.
 */
#include "quil/finishing/home/FinishingCategoryConfigurator.h"

#include "quil/core/APICLient.h"
#include "quil/core/AssembleModule.h"
#include "quil/finishing/home/FinishingCategoryInteractor.h"
#include "quil/finishing/home/FinishingCategoryPresenter.h"
#include "quil/finishing/home/FinishingCategoryRouter.h"
#include "quil/finishing/home/FinishingCategoryVC.h"

namespace quil {

void FinishingCategoryConfigurator::configure(const std::shared_ptr<FinishingCategoryVC>& vc) {
    // Each call builds a fresh client and interactor, and a second call replaces the screen's
    // presenter.
    vc->presenter = assembleModule<FinishingCategoryPresenter, FinishingCategoryRouter>(
        vc, std::make_shared<FinishingCategoryInteractor>(std::make_shared<APICLient>()));
}

}  // namespace quil
