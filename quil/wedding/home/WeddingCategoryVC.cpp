#include "quil/wedding/home/WeddingCategoryVC.h"

#include "resources/FrameworkBundle.h"

namespace quil {

WeddingCategoryVC::WeddingCategoryVC() : UIViewController("WeddingCategoryVC", frameworkBundle()) {
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

void WeddingCategoryVC::viewDidLoad() {
    UIViewController::viewDidLoad();
    if (presenter) presenter->viewDidLoad();
}

}  // namespace quil
