#include "quil/instalments/cart/CartListConfigurator.h"

#include "quil/instalments/cart/CartListInteractor.h"
#include "quil/instalments/cart/CartListPresenter.h"
#include "quil/instalments/cart/CartListRouter.h"
#include "quil/instalments/cart/CartListVC.h"

namespace quil {

void CartListConfigurator::configure(const std::shared_ptr<CartListVC>& vc) {
    auto router = std::make_shared<CartListRouter>(vc);
    auto interactor = std::make_shared<CartListInteractor>();
    vc->presenter = CartListPresenter::make(vc, router, interactor);
}

}  // namespace quil
