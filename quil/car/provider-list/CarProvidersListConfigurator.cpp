#include "quil/car/provider-list/CarProvidersListConfigurator.h"

#include "quil/car/provider-list/CarProvidersListInteractor.h"
#include "quil/car/provider-list/CarProvidersListPresenter.h"
#include "quil/car/provider-list/CarProvidersListRouter.h"
#include "quil/car/provider-list/CarProvidersListVC.h"

namespace quil {

void CarProvidersListConfigurator::configure(const std::shared_ptr<CarProvidersListVC>& vc,
                                             const CarProvidersListArguments& arguments) {
    auto router = std::make_shared<CarProvidersListRouter>(vc);
    auto interactor = std::make_shared<CarProvidersListInteractor>();
    vc->presenter = CarProvidersListPresenter::make(vc, router, interactor, arguments);
}

}  // namespace quil
