#include "quil/finishing/home/FinishingCategoryVC.h"

#include "resources/FrameworkBundle.h"

namespace quil {

FinishingCategoryVC::FinishingCategoryVC() : UIViewController("FinishingCategoryVC", frameworkBundle()) {
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

void FinishingCategoryVC::viewDidLoad() {
    UIViewController::viewDidLoad();
    if (presenter) presenter->viewDidLoad();
}

}  // namespace quil
