#include "quil/car/home/CarCategoryConfigurator.h"

#include "quil/car/home/CarCategoryInteractor.h"
#include "quil/car/home/CarCategoryPresenter.h"
#include "quil/car/home/CarCategoryRouter.h"
#include "quil/car/home/CarCategoryVC.h"

namespace quil {

void CarCategoryConfigurator::configure(const std::shared_ptr<CarCategoryVC>& vc) {
    auto router = std::make_shared<CarCategoryRouter>(vc);
    auto interactor = std::make_shared<CarCategoryInteractor>(std::make_shared<APICLient>());
    vc->presenter = CarCategoryPresenter::make(vc, router, interactor);
}

}  // namespace quil
