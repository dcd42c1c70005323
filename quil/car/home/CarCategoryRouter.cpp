/*
 * Turns the car home's navigation requests into screen pushes. Each method builds the next screen
 * with a car screen factory and gives it, with the home screen taken from its weak reference, to
 * pushOnNavigation.
 */
#include "quil/car/home/CarCategoryRouter.h"

#include "quil/car/CarScreens.h"
#include "quil/car/filter/CarFilterVC.h"
#include "quil/car/home/CarCategoryVC.h"
#include "quil/car/provider-list/CarProvidersListVC.h"
#include "quil/car/provider-page/CarDetailsViewController.h"
#include "quil/ui/ViewControllerNavigation.h"

namespace quil {

// Holds the screen weakly, so the router on its own never keeps the home alive.
CarCategoryRouter::CarCategoryRouter(const std::shared_ptr<CarCategoryVC>& vc) : vc_(vc) {}

// The arguments go through unchanged and decide how the list opens.
void CarCategoryRouter::navigateToProvierList(const CarProvidersListArguments& arguments) {
    pushOnNavigation(vc(), makeCarProvidersList(arguments));
}

void CarCategoryRouter::navigateToDetails(const std::string& for_) { pushOnNavigation(vc(), makeCarDetails(for_)); }

void CarCategoryRouter::navigateToFilter() { pushOnNavigation(vc(), makeCarFilter()); }

}  // namespace quil
