#pragma once

#include <memory>

namespace quil {

class AllOperationVC;

// Builds the operations list's module for its screen.
class AllOperationConfiguratorProtocol {
public:
    virtual ~AllOperationConfiguratorProtocol() = default;
    virtual void configure(const std::shared_ptr<AllOperationVC>& vc) = 0;
};

}  // namespace quil
