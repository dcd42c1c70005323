#include "quil/car/home/CarCategoryVC.h"

#include "resources/FrameworkBundle.h"

namespace quil {

CarCategoryVC::CarCategoryVC() : UIViewController("CarCategoryVC", frameworkBundle()) {
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

void CarCategoryVC::viewDidLoad() {
    UIViewController::viewDidLoad();
    if (presenter) presenter->viewDidLoad();
}

}  // namespace quil
