#pragma once

namespace quil {

// The main-categories router: the screen pushes the verticals itself, so it routes nothing.
class ServicesRouterProtocol {
public:
    virtual ~ServicesRouterProtocol() = default;
};

}  // namespace quil
