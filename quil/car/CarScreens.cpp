/*
 * Factories that create each car screen and run its configurator before returning it, so a router
 * gets a screen already wired to its module. The provider list takes its arguments and the details
 * page a provider id.
 */
#include "quil/car/CarScreens.h"

#include "quil/car/filter/CarFilterConfigurator.h"
#include "quil/car/filter/CarFilterVC.h"
#include "quil/car/provider-list/CarProvidersListConfigurator.h"
#include "quil/car/provider-list/CarProvidersListVC.h"
#include "quil/car/provider-page/CarDetailsConfigurator.h"
#include "quil/car/provider-page/CarDetailsViewController.h"


namespace quil {

std::shared_ptr<CarProvidersListVC> makeCarProvidersList(const CarProvidersListArguments& arguments) {
    auto list = std::make_shared<CarProvidersListVC>();
    // The configurator takes the shared pointer, so the screen is created first.
    CarProvidersListConfigurator().configure(list, arguments);
    return list;
}

std::shared_ptr<CarDetailsViewController> makeCarDetails(const std::string& id) {
    auto page = std::make_shared<CarDetailsViewController>();
    CarDetailsConfigurator().configure(page, id);
    return page;
}

std::shared_ptr<CarFilterVC> makeCarFilter() {
    auto filter = std::make_shared<CarFilterVC>();
    CarFilterConfigurator().configure(filter);
    return filter;
}

}  // namespace quil
