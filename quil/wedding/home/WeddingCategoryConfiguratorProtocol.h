/*
 * Interface for building the wedding home module around a screen that already exists.
 */
#pragma once

#include <memory>

namespace quil {

class WeddingCategoryVC;

class WeddingCategoryConfiguratorProtocol {
public:
    virtual ~WeddingCategoryConfiguratorProtocol() = default;
    virtual void configure(const std::shared_ptr<WeddingCategoryVC>& vc) = 0;
};

}  // namespace quil
