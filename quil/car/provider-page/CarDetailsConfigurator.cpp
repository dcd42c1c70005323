#include "quil/car/provider-page/CarDetailsConfigurator.h"

#include "quil/car/provider-page/CarDetailsInteractor.h"
#include "quil/car/provider-page/CarDetailsPresenter.h"
#include "quil/car/provider-page/CarDetailsRouter.h"
#include "quil/car/provider-page/CarDetailsViewController.h"

namespace quil {

void CarDetailsConfigurator::configure(const std::shared_ptr<CarDetailsViewController>& carDetailsViewController,
                                       const std::string& id) {
    auto router = std::make_shared<CarDetailsRouter>(carDetailsViewController);
    auto interactor = std::make_shared<CarDetailsInteractor>(APICLient());
    carDetailsViewController->presenter = CarDetailsPresenter::make(carDetailsViewController, router, interactor, id);
}

}  // namespace quil
