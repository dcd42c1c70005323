/*
 * The interface for anything that builds the cart module for a given cart screen.
 */
#pragma once

#include <memory>

namespace quil {

class CartListVC;

class CartListConfiguratorProtocol {
public:
    virtual ~CartListConfiguratorProtocol() = default;
    virtual void configure(const std::shared_ptr<CartListVC>& vc) = 0;
};

}  // namespace quil
