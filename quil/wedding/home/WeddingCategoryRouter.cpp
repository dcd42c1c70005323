#include "quil/wedding/home/WeddingCategoryRouter.h"

#include "quil/wedding/WeddingScreens.h"
#include "quil/wedding/filter/WeddingFilterVC.h"
#include "quil/wedding/home/WeddingCategoryVC.h"
#include "quil/wedding/provider-list/WeddingProvidersListVC.h"
#include "quil/wedding/provider-page/WeddingDetialsViewController.h"

namespace quil {

WeddingCategoryRouter::WeddingCategoryRouter(const std::shared_ptr<WeddingCategoryVC>& vc) : vc_(vc) {}

void WeddingCategoryRouter::navigateToProvierList(const WeddingProvidersListArguments& arguments) {
    pushWeddingScreen(vc(), makeWeddingProvidersList(arguments));
}

void WeddingCategoryRouter::navigateToDetails(const std::string& for_, std::int64_t categoryID) {
    pushWeddingScreen(vc(), makeWeddingDetails(for_, categoryID));
}

void WeddingCategoryRouter::navigateToFilter() { pushWeddingScreen(vc(), makeWeddingFilter()); }

}  // namespace quil
