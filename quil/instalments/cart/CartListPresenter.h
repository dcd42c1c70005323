#pragma once

#include "quil/instalments/cart/CartListInteractorOutputProtocol.h"
#include "quil/instalments/cart/CartListInteractorProtocol.h"
#include "quil/instalments/cart/CartListPresenterProtocol.h"
#include "quil/instalments/cart/CartListRouterProtocol.h"
#include "quil/instalments/cart/CartListViewProtocol.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// Keeps the cart's items and turns each into the texts of its row.
class CartListPresenter : public CartListPresenterProtocol,
                          public CartListInteractorOutputProtocol,
                          public std::enable_shared_from_this<CartListPresenter> {
public:
    // The one cart the screen shows.
    static constexpr const char* cartID = "d93f0b27-6a1e-11ec-b4c8-7e9a1c3f5d2b";

    // Creates the presenter and registers it as the interactor's (weak) output.
    static std::shared_ptr<CartListPresenter> make(const std::weak_ptr<CartListViewProtocol>& view,
                                                   std::shared_ptr<CartListRouterProtocol> router,
                                                   std::shared_ptr<CartListInteractorProtocol> interactor);
    CartListPresenter(std::weak_ptr<CartListViewProtocol> view, std::shared_ptr<CartListRouterProtocol> router,
                      std::shared_ptr<CartListInteractorProtocol> interactor);

    // CartListPresenterProtocol
    void viewDidLoad() override;
    std::optional<int> cartsCount() override;
    void configureCell(CartCellProtocol& cell, int at) override;
    void didItemSelected(int at) override;
    void refresh() override;

    // CartListInteractorOutputProtocol
    void services(const Result<CartListModel>& result) override;

    // The monthly-instalment line of a row: "<monthly> " + "cartegp" + " <months>" + "cartMonth".
    static std::string priceLine(std::int64_t monthlyInstallment, std::int64_t installmentMonths);

    // No value until the first successful reply.
    std::optional<std::vector<Cart>> carts;

private:
    std::weak_ptr<CartListViewProtocol> view_;
    const std::shared_ptr<CartListRouterProtocol> router_;
    const std::shared_ptr<CartListInteractorProtocol> interactor_;
};

}  // namespace quil
