#pragma once

#include <memory>

namespace quil {

class CategoriesVC;

// Builds the medical-categories module around its screen.
class CategoriesConfiguratorProtocol {
public:
    virtual ~CategoriesConfiguratorProtocol() = default;

    virtual void configure(const std::shared_ptr<CategoriesVC>& vc) = 0;
};

}  // namespace quil
