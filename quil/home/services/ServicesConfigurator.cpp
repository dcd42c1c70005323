/*
 * Builds the main-categories module: a new interactor and the screen go to assembleModule, and the
 * screen keeps the presenter it returns.
 */
#include "quil/home/services/ServicesConfigurator.h"

#include "quil/core/AssembleModule.h"
#include "quil/home/services/ServicesInteractor.h"
#include "quil/home/services/ServicesPresenter.h"
#include "quil/home/services/ServicesRouter.h"
#include "quil/home/services/ServicesVC.h"

namespace quil {

void ServicesConfigurator::configure(const std::shared_ptr<ServicesVC>& vc) {
    // Each call replaces any presenter the screen held before.
    vc->presenter = assembleModule<ServicesPresenter, ServicesRouter>(vc, std::make_shared<ServicesInteractor>());
}

}  // namespace quil
