#pragma once

#include "quil/wedding/home/WeddingCategoryConfiguratorProtocol.h"

namespace quil {

// Builds the wedding home module around its screen.
class WeddingCategoryConfigurator : public WeddingCategoryConfiguratorProtocol {
public:
    void configure(const std::shared_ptr<WeddingCategoryVC>& vc) override;
};

}  // namespace quil
