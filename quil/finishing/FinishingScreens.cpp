/*
 * Factory functions that create a finishing screen and run its configurator on it. The returned
 * screen already has its presenter, and the presenter's router and interactor, before any router
 * pushes it.
 */
#include "quil/finishing/FinishingScreens.h"

#include "quil/finishing/provider-list/FinishingProviderConfigurator.h"
#include "quil/finishing/provider-list/FinishingProviderListVC.h"
#include "quil/finishing/provider-page/FinishingDetailsConfigurator.h"
#include "quil/finishing/provider-page/FinishingDetailsViewController.h"

namespace quil {

std::shared_ptr<FinishingProviderListVC> makeFinishingProviderList(const FinishingProvidersListArguments& arguments) {
    auto list = std::make_shared<FinishingProviderListVC>();
    // The list's arguments go to the configurator unchanged and are not checked here.
    FinishingProviderConfigurator().configure(list, arguments);
    return list;
}

std::shared_ptr<FinishingDetailsViewController> makeFinishingDetails(const std::string& id) {
    auto page = std::make_shared<FinishingDetailsViewController>();
    // The provider's id goes to the details configurator as given; an empty id is not checked
    // here.
    FinishingDetailsConfigurator().configure(page, id);
    return page;
}

}  // namespace quil
