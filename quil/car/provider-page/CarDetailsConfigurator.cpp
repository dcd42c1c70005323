/*
 * Wires the car provider page's module: a presenter and router around the page, and an interactor
 * with its own client.
 */
#include "quil/car/provider-page/CarDetailsConfigurator.h"

#include "quil/car/provider-page/CarDetailsInteractor.h"
#include "quil/car/provider-page/CarDetailsPresenter.h"
#include "quil/car/provider-page/CarDetailsRouter.h"
#include "quil/car/provider-page/CarDetailsViewController.h"
#include "quil/core/AssembleModule.h"

namespace quil {

void CarDetailsConfigurator::configure(const std::shared_ptr<CarDetailsViewController>& carDetailsViewController,
                                       const std::string& id) {
    // The presenter is stored on the page, so the module lives as long as the page does.
    carDetailsViewController->presenter = assembleModule<CarDetailsPresenter, CarDetailsRouter>(
        carDetailsViewController, std::make_shared<CarDetailsInteractor>(APICLient()), id);
}

}  // namespace quil
