/*
 * Wires the cart module around an existing cart screen and stores the resulting presenter on that
 * screen.
 */
#include "quil/instalments/cart/CartListConfigurator.h"

#include "quil/core/AssembleModule.h"
#include "quil/instalments/cart/CartListInteractor.h"
#include "quil/instalments/cart/CartListPresenter.h"
#include "quil/instalments/cart/CartListRouter.h"
#include "quil/instalments/cart/CartListVC.h"

namespace quil {

void CartListConfigurator::configure(const std::shared_ptr<CartListVC>& vc) {
    // A new CartListInteractor is made on each call. The screen holds the presenter strongly, so
    // it lives as long as the screen does.
    vc->presenter = assembleModule<CartListPresenter, CartListRouter>(vc, std::make_shared<CartListInteractor>());
}

}  // namespace quil
