/*
 * Drives the cart screen. On load it tells the view to set up and requests the fixed cart. The
 * reply arrives in services(), which stores the items and either reloads the view or reports the
 * error. The view then reads the row count and row texts through cartsCount() and configureCell().
 * The view is held weakly, and each call to it is skipped once it is gone.
 */
#include "quil/instalments/cart/CartListPresenter.h"

#include "quil/core/ElementAt.h"
#include "quil/core/localization/Localized.h"
#include "quil/instalments/cart/CartCellProtocol.h"

#include <utility>

namespace quil {

std::shared_ptr<CartListPresenter> CartListPresenter::make(const std::weak_ptr<CartListViewProtocol>& view,
                                                           std::shared_ptr<CartListRouterProtocol> router,
                                                           std::shared_ptr<CartListInteractorProtocol> interactor) {
    auto presenter = std::make_shared<CartListPresenter>(view, std::move(router), interactor);
    // Registration comes after make_shared because the presenter must already be owned by a
    // shared_ptr to be handed over. With a null interactor, nothing is registered.
    if (interactor) interactor->viewDidLoad(presenter);
    return presenter;
}

CartListPresenter::CartListPresenter(std::weak_ptr<CartListViewProtocol> view,
                                     std::shared_ptr<CartListRouterProtocol> router,
                                     std::shared_ptr<CartListInteractorProtocol> interactor)
    : view_(std::move(view)), router_(std::move(router)), interactor_(std::move(interactor)) {}

void CartListPresenter::viewDidLoad() {
    if (auto view = view_.lock()) view->initUI();
    // Always requests the fixed cartID, never a random id.
    if (interactor_) interactor_->getCartList(cartID);
}

std::optional<int> CartListPresenter::cartsCount() {
    // No value before the first successful reply, which is what makes the screen show placeholder
    // rows. An empty reply gives 0.
    if (!carts) return std::nullopt;
    return static_cast<int>(carts->size());
}

void CartListPresenter::configureCell(CartCellProtocol& cell, int at) {
    // Outside the loaded items every number is 0 and every text empty.
    static const Cart none;
    const Cart* found = elementAt(carts, at);
    const Cart& item = found ? *found : none;
    cell.setPrice(priceLine(item.monthlyInstallment, item.installmentMonths));
    cell.setTitle(item.title.value_or(""));
    cell.setSubTitle(item.subTitle.value_or(""));
    cell.showImage(item.imageUrl.value_or(""));
}

void CartListPresenter::didItemSelected(int) {}

void CartListPresenter::refresh() {
    if (interactor_) interactor_->getCartList(cartID);
}

void CartListPresenter::services(const Result<CartListModel>& result) {
    auto view = view_.lock();
    if (const CartListModel* model = result.valueIfSuccess()) {
        // Only a success replaces the items, so a failed refresh leaves the previous list in
        // place.
        carts = model->data;
        if (view) view->reloadList();
    } else if (view) {
        view->showError(result.error());
    }
}

std::string CartListPresenter::priceLine(std::int64_t monthlyInstallment, std::int64_t installmentMonths) {
    // No space is inserted before the month text, so any spacing must come from the localized
    // string itself.
    return std::to_string(monthlyInstallment) + " " + localized("cartegp") + " " + std::to_string(installmentMonths) +
           localized("cartMonth");
}

}  // namespace quil
