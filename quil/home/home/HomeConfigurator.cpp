/*
 * Builds the home module around its screen: a new client goes into the interactor, and
 * assembleModule returns the presenter that the screen then owns.
 */
#include "quil/home/home/HomeConfigurator.h"

#include "quil/core/APICLient.h"
#include "quil/core/AssembleModule.h"
#include "quil/home/home/HomeInteractor.h"
#include "quil/home/home/HomePresenter.h"
#include "quil/home/home/HomeRouter.h"
#include "quil/home/home/HomeVC.h"

namespace quil {

void HomeConfigurator::configure(const std::shared_ptr<HomeVC>& vc) {
    vc->presenter = assembleModule<HomePresenter, HomeRouter>(
        vc, std::make_shared<HomeInteractor>(std::make_shared<APICLient>()));
}

}  // namespace quil
