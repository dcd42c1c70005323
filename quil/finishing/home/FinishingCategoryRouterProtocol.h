#pragma once

#include "quil/finishing/provider-list/FinishingProvidersListArguments.h"

#include <string>

namespace quil {

// Where the finishing home goes: a provider list or a provider's page.
class FinishingCategoryRouterProtocol {
public:
    virtual ~FinishingCategoryRouterProtocol() = default;

    virtual void navigateToProvierList(const FinishingProvidersListArguments& arguments) = 0;
    // `for_` is the provider's id.
    virtual void navigateToDetails(const std::string& for_) = 0;
};

}  // namespace quil
