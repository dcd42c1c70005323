#pragma once

#include "quil/instalments/cart/CartListRouterProtocol.h"

#include <memory>

namespace quil {

class CartListVC;

// The cart opens nothing; the router only knows its screen.
class CartListRouter : public CartListRouterProtocol {
public:
    explicit CartListRouter(const std::shared_ptr<CartListVC>& cartListVC) : cartListVC_(cartListVC) {}

    std::shared_ptr<CartListVC> cartListVC() const { return cartListVC_.lock(); }

private:
    std::weak_ptr<CartListVC> cartListVC_;
};

}  // namespace quil
