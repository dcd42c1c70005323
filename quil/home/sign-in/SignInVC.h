#pragma once

#include "platform/uikit/UIViewController.h"
#include "quil/core/PlatformNames.h"

#include <memory>
#include <string>

namespace quil {

class TextFieldDesignable;

// The sign-in screen: a phone number and a user name. Saving opens the one-time-code screen; the
// fields are not sent anywhere yet.
class SignInVC : public UIViewController {
public:
    SignInVC();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<SignInVC> fromCoder();

    std::string ownerClassName() const override { return "SignInVC"; }

    // Presents a new code screen over this one, animated.
    void savePressed(const std::shared_ptr<UIView>& sender);

    std::weak_ptr<TextFieldDesignable> phoneTxtField;
    std::weak_ptr<TextFieldDesignable> unerNameTxtField;
};

}  // namespace quil
