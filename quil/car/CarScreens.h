#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/car/provider-list/CarProvidersListArguments.h"

#include <memory>
#include <string>

namespace quil {

class CarDetailsViewController;
class CarFilterVC;
class CarProvidersListVC;

// The car screens that routers open, each created and configured before it is pushed.

std::shared_ptr<CarProvidersListVC> makeCarProvidersList(const CarProvidersListArguments& arguments);
std::shared_ptr<CarDetailsViewController> makeCarDetails(const std::string& id);
std::shared_ptr<CarFilterVC> makeCarFilter();

}  // namespace quil
