/*
 * Opens the provider list from the filter by building it with makeCarProvidersList and pushing it
 * from the filter screen, which the router holds only weakly.
 */
#include "quil/car/filter/CarFilterRouter.h"

#include "quil/car/CarScreens.h"
#include "quil/car/filter/CarFilterVC.h"
#include "quil/car/provider-list/CarProvidersListVC.h"
#include "quil/ui/ViewControllerNavigation.h"

namespace quil {

CarFilterRouter::CarFilterRouter(const std::shared_ptr<CarFilterVC>& vc) : vc_(vc) {}

void CarFilterRouter::navigateToProvierList(const CarProvidersListArguments& arguments) {
    pushOnNavigation(vc_.lock(), makeCarProvidersList(arguments));
}

}  // namespace quil
