/*
 * Builds the wedding vertical's provider list, details and filter screens. Each maker creates the
 * view controller, has the matching configurator wire it with the given arguments, and returns the
 * configured screen.
 */
#include "quil/wedding/WeddingScreens.h"

#include "quil/wedding/filter/WeddingFilterConfigurator.h"
#include "quil/wedding/filter/WeddingFilterVC.h"
#include "quil/wedding/provider-list/WeddingProviderListConfigurator.h"
#include "quil/wedding/provider-list/WeddingProvidersListVC.h"
#include "quil/wedding/provider-page/WeddingDetialsConfigurator.h"
#include "quil/wedding/provider-page/WeddingDetialsViewController.h"


namespace quil {

std::shared_ptr<WeddingProvidersListVC> makeWeddingProvidersList(const WeddingProvidersListArguments& arguments) {
    auto list = std::make_shared<WeddingProvidersListVC>();
    WeddingProviderListConfigurator().configure(list, arguments);
    return list;
}

// The provider id and category number go to the configurator unchanged.
std::shared_ptr<WeddingDetialsViewController> makeWeddingDetails(const std::string& id, std::int64_t categoryID) {
    auto page = std::make_shared<WeddingDetialsViewController>();
    WeddingDetialsConfigurator().configure(page, id, categoryID);
    return page;
}

std::shared_ptr<WeddingFilterVC> makeWeddingFilter() {
    auto filter = std::make_shared<WeddingFilterVC>();
    WeddingFilterConfigurator().configure(filter);
    return filter;
}

}  // namespace quil
