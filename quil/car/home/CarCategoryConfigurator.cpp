/*
 * Wires the car home: the interactor gets an APICLient made for it alone, assembleModule builds
 * the presenter and router around the screen, and the result becomes the screen's presenter.
 */
#include "quil/car/home/CarCategoryConfigurator.h"

#include "quil/car/home/CarCategoryInteractor.h"
#include "quil/car/home/CarCategoryPresenter.h"
#include "quil/car/home/CarCategoryRouter.h"
#include "quil/car/home/CarCategoryVC.h"
#include "quil/core/AssembleModule.h"

namespace quil {

void CarCategoryConfigurator::configure(const std::shared_ptr<CarCategoryVC>& vc) {
    vc->presenter = assembleModule<CarCategoryPresenter, CarCategoryRouter>(
        vc, std::make_shared<CarCategoryInteractor>(std::make_shared<APICLient>()));
}

}  // namespace quil
