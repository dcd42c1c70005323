#pragma once

#include "quil/medical/operations/AllOperationConfiguratorProtocol.h"

namespace quil {

// Router, interactor and presenter for the operations list screen, the presenter handed to the
// screen (replacing any earlier one).
class AllOperationConfigurator : public AllOperationConfiguratorProtocol {
public:
    void configure(const std::shared_ptr<AllOperationVC>& vc) override;
};

}  // namespace quil
