#include "quil/home/home/HomeRouter.h"

#include "quil/home/home/HomeVC.h"
#include "quil/home/services/ServicesVC.h"
#include "quil/instalments/cart/CartListVC.h"

#include "platform/uikit/UINavigationController.h"

namespace quil {

namespace {

// Pushes a new `Screen` when the home screen still exists inside a navigation controller.
template <typename Screen>
void pushNew(const std::weak_ptr<HomeVC>& homeVC) {
    auto vc = homeVC.lock();
    if (!vc) return;
    auto navigation = vc->navigationController();
    if (!navigation) return;
    navigation->pushViewController(std::make_shared<Screen>(), true);
}

}  // namespace

HomeRouter::HomeRouter(const std::shared_ptr<HomeVC>& homeVC) : homeVC_(homeVC) {}

void HomeRouter::goToService() { pushNew<ServicesVC>(homeVC_); }

void HomeRouter::goToCarts() { pushNew<CartListVC>(homeVC_); }

}  // namespace quil
