#pragma once

#include "quil/finishing/provider-list/FinishingProvidersListArguments.h"

#include <memory>
#include <string>

namespace quil {

class FinishingDetailsViewController;
class FinishingProviderListVC;

// The finishing screens that routers open, each created and configured before it is pushed.

std::shared_ptr<FinishingProviderListVC> makeFinishingProviderList(const FinishingProvidersListArguments& arguments);
std::shared_ptr<FinishingDetailsViewController> makeFinishingDetails(const std::string& id);

}  // namespace quil
