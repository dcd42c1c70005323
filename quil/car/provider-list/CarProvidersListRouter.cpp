/*
 * Pushes a provider's page from the car provider list.
 */
#include "quil/car/provider-list/CarProvidersListRouter.h"

#include "quil/car/CarScreens.h"
#include "quil/car/provider-list/CarProvidersListVC.h"
#include "quil/car/provider-page/CarDetailsViewController.h"
#include "quil/ui/ViewControllerNavigation.h"

namespace quil {

CarProvidersListRouter::CarProvidersListRouter(const std::shared_ptr<CarProvidersListVC>& vc) : vc_(vc) {}

void CarProvidersListRouter::navigateToDetails(const std::string& for_) {
    // lock yields null once the list screen is gone.
    pushOnNavigation(vc_.lock(), makeCarDetails(for_));
}

}  // namespace quil
