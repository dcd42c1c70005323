/*
 * Pushes the provider list or a provider's page onto the home screen's navigation, building each
 * new screen with the FinishingScreens factories.
 */
#include "quil/finishing/home/FinishingCategoryRouter.h"

#include "quil/finishing/FinishingScreens.h"
#include "quil/finishing/home/FinishingCategoryVC.h"
#include "quil/finishing/provider-list/FinishingProviderListVC.h"
#include "quil/finishing/provider-page/FinishingDetailsViewController.h"
#include "quil/ui/ViewControllerNavigation.h"

namespace quil {

// Holds the screen weakly, so the router never keeps a closed screen alive, and vc() then returns
// null.
FinishingCategoryRouter::FinishingCategoryRouter(const std::shared_ptr<FinishingCategoryVC>& vc) : vc_(vc) {}

void FinishingCategoryRouter::navigateToProvierList(const FinishingProvidersListArguments& arguments) {
    // The new screen is built even when vc() is null. In that case pushOnNavigation shows nothing,
    // as the class requires.
    pushOnNavigation(vc(), makeFinishingProviderList(arguments));
}

void FinishingCategoryRouter::navigateToDetails(const std::string& for_) {
    pushOnNavigation(vc(), makeFinishingDetails(for_));
}

}  // namespace quil
