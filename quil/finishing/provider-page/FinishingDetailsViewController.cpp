#include "quil/finishing/provider-page/FinishingDetailsViewController.h"

#include "resources/FrameworkBundle.h"

namespace quil {

FinishingDetailsViewController::FinishingDetailsViewController()
    : UIViewController("FinishingDetailsViewController", frameworkBundle()) {
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

std::shared_ptr<FinishingDetailsViewController> FinishingDetailsViewController::fromCoder() { fatalInitCoder(); }

}  // namespace quil
