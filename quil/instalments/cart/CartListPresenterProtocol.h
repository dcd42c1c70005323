#pragma once

#include <optional>

namespace quil {

class CartCellProtocol;

// What the cart screen asks of its presenter.
class CartListPresenterProtocol {
public:
    virtual ~CartListPresenterProtocol() = default;
    virtual void viewDidLoad() = 0;
    // The number of items, or none while the cart has not loaded.
    virtual std::optional<int> cartsCount() = 0;
    virtual void configureCell(CartCellProtocol& cell, int at) = 0;
    virtual void didItemSelected(int at) = 0;
    // The user pulled the table: the cart is asked for again.
    virtual void refresh() = 0;
};

}  // namespace quil
