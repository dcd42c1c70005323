#pragma once

#include "quil/medical/providers/AllMedicalProvidersRouterProtocol.h"

#include <memory>

namespace quil {

class AllMedicalProviderTabVC;

// The medical list's router: it holds its screen weakly and opens nothing.
class AllMedicalProvidersRouter : public AllMedicalProvidersRouterProtocol {
public:
    explicit AllMedicalProvidersRouter(const std::shared_ptr<AllMedicalProviderTabVC>& vc);
    // Nothing: a provider has no page to open yet.
    void goToDetails() override;

private:
    std::weak_ptr<AllMedicalProviderTabVC> vc_;
};

}  // namespace quil
