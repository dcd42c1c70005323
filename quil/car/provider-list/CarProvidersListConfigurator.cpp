/*
 * Wires a car provider list screen to a new presenter, router and interactor for one way of
 * opening it.
 */
#include "quil/car/provider-list/CarProvidersListConfigurator.h"

#include "quil/car/provider-list/CarProvidersListInteractor.h"
#include "quil/car/provider-list/CarProvidersListPresenter.h"
#include "quil/car/provider-list/CarProvidersListRouter.h"
#include "quil/car/provider-list/CarProvidersListVC.h"
#include "quil/core/AssembleModule.h"

namespace quil {

void CarProvidersListConfigurator::configure(const std::shared_ptr<CarProvidersListVC>& vc,
                                             const CarProvidersListArguments& arguments) {
    // assembleModule gets the screen, a fresh interactor and the arguments. The resulting
    // presenter is stored on the screen, which must happen before the screen's viewDidLoad asks
    // its presenter for anything.
    vc->presenter = assembleModule<CarProvidersListPresenter, CarProvidersListRouter>(
        vc, std::make_shared<CarProvidersListInteractor>(), arguments);
}

}  // namespace quil
