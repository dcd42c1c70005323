/*
 * Turns the filter screen's choices into provider-list arguments marked as coming from the filter,
 * builds the list screen and pushes it from the filter screen.
 */
#include "quil/wedding/filter/WeddingFilterRouter.h"

#include "quil/wedding/WeddingScreens.h"
#include "quil/wedding/filter/WeddingFilterVC.h"
#include "quil/wedding/provider-list/WeddingProvidersListVC.h"
#include "quil/ui/ViewControllerNavigation.h"

namespace quil {

WeddingFilterRouter::WeddingFilterRouter(const std::shared_ptr<WeddingFilterVC>& vc) : vc_(vc) {}

void WeddingFilterRouter::navigateToProvierList(const WeddingFilterChoices& choices) {
    WeddingProvidersListArguments arguments;
    // Only from, entityName, cityID and categoryID are set; any other argument keeps its default.
    arguments.from = FromPage::Filter;
    arguments.entityName = choices.entityName;
    arguments.cityID = choices.cityID;
    arguments.categoryID = choices.categoryID;
    pushOnNavigation(vc(), makeWeddingProvidersList(arguments));
}

}  // namespace quil
