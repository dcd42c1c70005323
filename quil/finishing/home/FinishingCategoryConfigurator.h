#pragma once

#include "quil/finishing/home/FinishingCategoryConfiguratorProtocol.h"

namespace quil {

// Builds the finishing home module around its screen.
class FinishingCategoryConfigurator : public FinishingCategoryConfiguratorProtocol {
public:
    void configure(const std::shared_ptr<FinishingCategoryVC>& vc) override;
};

}  // namespace quil
