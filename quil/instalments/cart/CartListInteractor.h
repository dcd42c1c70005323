#pragma once

#include "quil/core/ModuleInteractor.h"
#include "quil/instalments/cart/CartListInteractorProtocol.h"

#include <memory>
#include <string>

namespace quil {

class CartListInteractorOutputProtocol;

// Sends the my-cart request with a new client per request and hands the result to its output,
// dropping it when the interactor or its output is gone.
class CartListInteractor : public ModuleInteractor<CartListInteractor, CartListInteractorProtocol> {
public:
    void getCartList(const std::string& id) override;
    // Without an id: a new random cart identifier.
    void getCartList();
};

}  // namespace quil
