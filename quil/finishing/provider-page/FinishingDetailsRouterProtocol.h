#pragma once

namespace quil {

// Nothing leads out of the finishing provider page's module: its router has nothing to do.
class FinishingDetailsRouterProtocol {
public:
    virtual ~FinishingDetailsRouterProtocol() = default;
};

}  // namespace quil
