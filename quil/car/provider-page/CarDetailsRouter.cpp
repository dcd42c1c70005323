/*
 * Gives the car provider page's router a weak link back to its page.
 */
#include "quil/car/provider-page/CarDetailsRouter.h"

#include "quil/car/provider-page/CarDetailsViewController.h"

namespace quil {

CarDetailsRouter::CarDetailsRouter(const std::shared_ptr<CarDetailsViewController>& carDetailsViewController)
    : carDetailsViewController_(carDetailsViewController) {}

std::shared_ptr<CarDetailsViewController> CarDetailsRouter::carDetailsViewController() const {
    // Returns null once the page has been released; a caller must check before using it.
    return carDetailsViewController_.lock();
}

}  // namespace quil
