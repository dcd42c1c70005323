#pragma once

namespace quil {

// Where the home rows lead.
class HomeRouterProtocol {
public:
    virtual ~HomeRouterProtocol() = default;

    virtual void goToService() = 0;
    virtual void goToCarts() = 0;
};

}  // namespace quil
