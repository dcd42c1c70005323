/*
 * Declares the interface that builds the finishing home's module around a given screen.
 */
#pragma once

#include <memory>

namespace quil {

class FinishingCategoryVC;

class FinishingCategoryConfiguratorProtocol {
public:
    virtual ~FinishingCategoryConfiguratorProtocol() = default;
    virtual void configure(const std::shared_ptr<FinishingCategoryVC>& vc) = 0;
};

}  // namespace quil
