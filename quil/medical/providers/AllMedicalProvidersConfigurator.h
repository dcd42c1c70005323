#pragma once

#include "quil/medical/providers/AllMedicalProvidersConfiguratorProtocol.h"

namespace quil {

// Router, interactor (with a client of its own) and presenter for the medical list screen, the
// presenter handed to the screen (replacing any earlier one).
class AllMedicalProvidersConfigurator : public AllMedicalProvidersConfiguratorProtocol {
public:
    void configure(const std::shared_ptr<AllMedicalProviderTabVC>& vc) override;
};

}  // namespace quil
