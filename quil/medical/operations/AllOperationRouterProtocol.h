#pragma once

namespace quil {

// Where the operations list leads: nowhere yet.
class AllOperationRouterProtocol {
public:
    virtual ~AllOperationRouterProtocol() = default;
    virtual void goToDetails() = 0;
};

}  // namespace quil
