/*
 * Lists which JSON key fills each member of a cart item. fields() builds this table on its first
 * call and returns the same one on every later call.
 */
#include "quil/instalments/cart/Cart.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<Cart>& Cart::fields() {
    // The function-local static lives until the program ends, so the returned reference stays
    // valid for every caller.
    static const auto table = FieldTable<Cart>()
        .field("providerId", &Cart::providerId)
        .field("title", &Cart::title)
        .field("subTitle", &Cart::subTitle)
        .field("imageUrl", &Cart::imageUrl)
        .field("type", &Cart::type)
        .field("installmentMonths", &Cart::installmentMonths)
        .field("monthlyInstallment", &Cart::monthlyInstallment)
        .field("cartUID", &Cart::cartUID)
        .field("itemUID", &Cart::itemUID);
    return table;
}

}  // namespace quil
