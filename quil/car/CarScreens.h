#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/car/provider-list/CarProvidersListArguments.h"

#include <memory>
#include <string>

namespace quil_platform {
class UIViewController;
}  // namespace quil_platform

namespace quil {

class CarDetailsViewController;
class CarFilterVC;
class CarProvidersListVC;

// The car screens that routers open, each created and configured before it is pushed.

std::shared_ptr<CarProvidersListVC> makeCarProvidersList(const CarProvidersListArguments& arguments);
std::shared_ptr<CarDetailsViewController> makeCarDetails(const std::string& id);
std::shared_ptr<CarFilterVC> makeCarFilter();

// Pushes `screen`, animated, on the navigation controller of `from`; without `from` or a
// navigation controller the screen is dropped.
void pushOnNavigation(const std::shared_ptr<UIViewController>& from, const std::shared_ptr<UIViewController>& screen);

}  // namespace quil
