/*
 * Opens a provider's page from the wedding provider list by building its screen and pushing it
 * from the list's screen.
 */
#include "quil/wedding/provider-list/WeddingProviderListRouter.h"

#include "quil/wedding/WeddingScreens.h"
#include "quil/wedding/provider-list/WeddingProvidersListVC.h"
#include "quil/wedding/provider-page/WeddingDetialsViewController.h"
#include "quil/ui/ViewControllerNavigation.h"

namespace quil {

WeddingProviderListRouter::WeddingProviderListRouter(const std::shared_ptr<WeddingProvidersListVC>& vc) : vc_(vc) {}

void WeddingProviderListRouter::navigateToDetails(const std::string& for_, std::int64_t categoryID) {
    // vc() is empty once the list screen is freed.
    pushOnNavigation(vc(), makeWeddingDetails(for_, categoryID));
}

}  // namespace quil
