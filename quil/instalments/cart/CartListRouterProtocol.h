#pragma once

namespace quil {

// The cart opens no further screen.
class CartListRouterProtocol {
public:
    virtual ~CartListRouterProtocol() = default;
};

}  // namespace quil
