/*
 * The sign-in screen. It registers the toolkit classes its layout uses, binds the phone and name
 * fields and the save action, and presents the code screen when saving.
 */
#include "quil/home/sign-in/SignInVC.h"

#include "quil/home/verification-code/VarificationCodeVC.h"
#include "quil/ui/TextFieldDesignable.h"
#include "quil/ui/ToolkitClasses.h"
#include "resources/FrameworkBundle.h"

namespace quil {

SignInVC::SignInVC() : UIViewController("SignInVC", frameworkBundle()) {
    // The field classes must be registered before the layout file is loaded, or the loader cannot
    // create them.
    ToolkitClasses::registerAll();
    declareOutlet("phoneTxtField", phoneTxtField);
    declareOutlet("unerNameTxtField", unerNameTxtField);
    declareAction("savePressed", [this](const std::shared_ptr<UIView>& sender) { savePressed(sender); });
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

std::shared_ptr<SignInVC> SignInVC::fromCoder() { UIViewController::fatalInitCoder(); }

void SignInVC::savePressed(const std::shared_ptr<UIView>&) {
    // The field contents are not read; a new code screen appears, animated.
    present(std::make_shared<VarificationCodeVC>(), true);
}

}  // namespace quil
