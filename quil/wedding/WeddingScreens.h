#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/wedding/provider-list/WeddingProvidersListArguments.h"

#include <cstdint>
#include <memory>
#include <string>

namespace quil {

class WeddingDetialsViewController;
class WeddingFilterVC;
class WeddingProvidersListVC;

// The wedding screens that routers open, each created and configured before it is pushed.

std::shared_ptr<WeddingProvidersListVC> makeWeddingProvidersList(const WeddingProvidersListArguments& arguments);
std::shared_ptr<WeddingDetialsViewController> makeWeddingDetails(const std::string& id, std::int64_t categoryID);
std::shared_ptr<WeddingFilterVC> makeWeddingFilter();

}  // namespace quil
