#pragma once

#include "quil/finishing/provider-list/FinishingProvidersRouterProtocol.h"

#include <memory>

namespace quil {

class FinishingProviderListVC;

// Holds the list's screen weakly; the list opens nothing yet.
class FinishingProvidersRouter : public FinishingProvidersRouterProtocol {
public:
    explicit FinishingProvidersRouter(const std::shared_ptr<FinishingProviderListVC>& vc) : vc_(vc) {}

    std::shared_ptr<FinishingProviderListVC> vc() const { return vc_.lock(); }

private:
    std::weak_ptr<FinishingProviderListVC> vc_;
};

}  // namespace quil
