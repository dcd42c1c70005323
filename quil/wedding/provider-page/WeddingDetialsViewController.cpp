#include "quil/wedding/provider-page/WeddingDetialsViewController.h"

#include "resources/FrameworkBundle.h"

namespace quil {

WeddingDetialsViewController::WeddingDetialsViewController()
    : UIViewController("WeddingDetialsViewController", frameworkBundle()) {
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

std::shared_ptr<WeddingDetialsViewController> WeddingDetialsViewController::fromCoder() { fatalInitCoder(); }

}  // namespace quil
