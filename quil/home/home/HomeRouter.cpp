/*
 * Pushes the services screen or the cart list from the home screen. The screen is held weakly, so
 * the router neither keeps it alive nor acts once it is gone.
 */
#include "quil/home/home/HomeRouter.h"

#include "quil/home/ScreenPushing.h"
#include "quil/home/home/HomeVC.h"
#include "quil/home/services/ServicesVC.h"
#include "quil/instalments/cart/CartListVC.h"

namespace quil {

HomeRouter::HomeRouter(const std::shared_ptr<HomeVC>& homeVC) : homeVC_(homeVC) {}

void HomeRouter::goToService() {
    if (auto vc = homeVC_.lock()) pushNewScreen<ServicesVC>(*vc);
}

void HomeRouter::goToCarts() {
    if (auto vc = homeVC_.lock()) pushNewScreen<CartListVC>(*vc);
}

}  // namespace quil
