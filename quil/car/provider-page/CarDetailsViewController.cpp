#include "quil/car/provider-page/CarDetailsViewController.h"

#include "resources/FrameworkBundle.h"

namespace quil {

CarDetailsViewController::CarDetailsViewController()
    : UIViewController("CarDetailsViewController", frameworkBundle()) {}

std::shared_ptr<CarDetailsViewController> CarDetailsViewController::fromCoder() { fatalInitCoder(); }

}  // namespace quil
