#pragma once

#include "platform/uikit/UIViewController.h"
#include "quil/core/PlatformNames.h"
#include "quil/home/verification-code/RepeatingTimer.h"

#include <chrono>
#include <memory>
#include <string>

namespace quil_platform {
class UIButton;
class UILabel;
class VKPinCodeView;
struct VKEntryViewStyle;
}  // namespace quil_platform

namespace quil {

// The one-time-code screen: a row of digit boxes and a resend button behind a 60-second
// countdown. It sends nothing: confirming and resending have no effect yet.
class VarificationCodeVC : public UIViewController {
public:
    static constexpr int countdownStart = 60;

    VarificationCodeVC();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<VarificationCodeVC> fromCoder();

    std::string ownerClassName() const override { return "VarificationCodeVC"; }
    void viewDidLoad() override;

    // Starts the countdown: one updateTimer() per `timerInterval` on the main run loop. A running
    // countdown is stopped first, so two never tick at once.
    void runTimer();
    // One tick of the countdown.
    void updateTimer();
    void ResendCodeAction(const std::shared_ptr<UIView>& sender);
    void doneBtnPressed(const std::shared_ptr<UIView>& sender);

    void ResendCodeRequest(int verifyType);
    void ResendCodeRequestFromRegister(int verifyType);
    void verifyAccount(const std::string& code, int verifyType);
    void verifyEvent();

    // The digit boxes' look.
    static VKEntryViewStyle pinViewStyle();

    std::weak_ptr<VKPinCodeView> pinView;
    std::weak_ptr<UILabel> resendCounter;
    std::weak_ptr<UIButton> resendBtnOutlet;
    std::weak_ptr<UILabel> resendLbl;
    std::string userId;
    std::string userEmail;
    // The last complete code typed.
    std::string otpCode;
    // Seconds left in the resend countdown.
    int seconds = countdownStart;
    std::shared_ptr<RepeatingTimer> timer = std::make_shared<RepeatingTimer>();
    // One second; tests shorten it.
    std::chrono::milliseconds timerInterval{1000};

private:
    void setupPinView();
};

}  // namespace quil
