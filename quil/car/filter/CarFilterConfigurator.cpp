#include "quil/car/filter/CarFilterConfigurator.h"

#include "quil/car/filter/CarFilterInteractor.h"
#include "quil/car/filter/CarFilterPresenter.h"
#include "quil/car/filter/CarFilterRouter.h"
#include "quil/car/filter/CarFilterVC.h"

namespace quil {

void CarFilterConfigurator::configure(const std::shared_ptr<CarFilterVC>& vc) {
    auto router = std::make_shared<CarFilterRouter>(vc);
    auto interactor = std::make_shared<CarFilterInteractor>();
    vc->presenter = CarFilterPresenter::make(vc, router, interactor);
}

}  // namespace quil
