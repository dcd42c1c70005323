#pragma once

#include "quil/instalments/cart/CartListConfiguratorProtocol.h"

namespace quil {

// Builds the cart module around its screen.
class CartListConfigurator : public CartListConfiguratorProtocol {
public:
    void configure(const std::shared_ptr<CartListVC>& vc) override;
};

}  // namespace quil
