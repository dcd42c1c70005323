#include "quil/medical/providers/AllMedicalProviderTabVC.h"

#include "resources/FrameworkBundle.h"

namespace quil {

// Keeps the platform's default presentation style: the screen is only ever pushed.
AllMedicalProviderTabVC::AllMedicalProviderTabVC() : UIViewController("AllMedicalProviderTabVC", frameworkBundle()) {}

void AllMedicalProviderTabVC::viewDidLoad() {
    UIViewController::viewDidLoad();
    if (presenter) presenter->viewDidLoad();
}

}  // namespace quil
