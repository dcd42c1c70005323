/*
 * Builds each screen that follows the wedding home and pushes it from the home screen. vc() locks
 * the weak reference, so once the screen is gone it returns null and pushOnNavigation gets that
 * null.
 */
#include "quil/wedding/home/WeddingCategoryRouter.h"

#include "quil/wedding/WeddingScreens.h"
#include "quil/wedding/filter/WeddingFilterVC.h"
#include "quil/wedding/home/WeddingCategoryVC.h"
#include "quil/wedding/provider-list/WeddingProvidersListVC.h"
#include "quil/wedding/provider-page/WeddingDetialsViewController.h"
#include "quil/ui/ViewControllerNavigation.h"

namespace quil {

// Only a weak reference is kept, so holding the router does not keep the screen alive.
WeddingCategoryRouter::WeddingCategoryRouter(const std::shared_ptr<WeddingCategoryVC>& vc) : vc_(vc) {}

void WeddingCategoryRouter::navigateToProvierList(const WeddingProvidersListArguments& arguments) {
    pushOnNavigation(vc(), makeWeddingProvidersList(arguments));
}

void WeddingCategoryRouter::navigateToDetails(const std::string& for_, std::int64_t categoryID) {
    pushOnNavigation(vc(), makeWeddingDetails(for_, categoryID));
}

void WeddingCategoryRouter::navigateToFilter() { pushOnNavigation(vc(), makeWeddingFilter()); }

}  // namespace quil
