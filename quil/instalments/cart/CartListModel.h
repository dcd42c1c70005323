#pragma once

#include "quil/core/json/FieldTableFwd.h"
#include "quil/instalments/cart/Cart.h"

#include <vector>

namespace quil {

// The reply of the my-cart request. `data` is required: an empty cart is an empty array.
struct CartListModel {
    std::vector<Cart> data;
    bool status = false;

    static const FieldTable<CartListModel>& fields();
};

}  // namespace quil
