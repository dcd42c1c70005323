/*
 * Wires the car filter module. assembleModule joins the screen, a new interactor and the presenter
 * and router types, and the screen keeps the resulting presenter.
 */
#include "quil/car/filter/CarFilterConfigurator.h"

#include "quil/car/filter/CarFilterInteractor.h"
#include "quil/car/filter/CarFilterPresenter.h"
#include "quil/car/filter/CarFilterRouter.h"
#include "quil/car/filter/CarFilterVC.h"
#include "quil/core/AssembleModule.h"

namespace quil {

void CarFilterConfigurator::configure(const std::shared_ptr<CarFilterVC>& vc) {
    vc->presenter = assembleModule<CarFilterPresenter, CarFilterRouter>(vc, std::make_shared<CarFilterInteractor>());
}

}  // namespace quil
