#pragma once

#include "quil/core/Result.h"
#include "quil/instalments/cart/CartListModel.h"

namespace quil {

// Where the cart interactor delivers the reply.
class CartListInteractorOutputProtocol {
public:
    virtual ~CartListInteractorOutputProtocol() = default;
    virtual void services(const Result<CartListModel>& result) = 0;
};

}  // namespace quil
