/*
 * The one-time-code screen. On load it shows the navigation bar with a back item and styles the
 * pin view, which stores each completed code in otpCode. runTimer calls updateTimer every
 * timerInterval. While seconds stays at 1 or more, each tick disables the resend button and label
 * and shows the remaining count. At 0 it stops the timer and enables them again. The pin view's
 * and the timer's closures hold the screen weakly, so neither keeps it alive.
 */
#include "quil/home/verification-code/VarificationCodeVC.h"

#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UILabel.h"
#include "platform/widgets/VKPinCodeView.h"
#include "quil/ui/ViewControllerNavigation.h"
#include "resources/FrameworkBundle.h"

#include <mutex>

namespace quil {

namespace {

void registerLayoutClasses() {
    static std::once_flag once;
    // The pin view class is registered once, whatever the number of screens made.
    std::call_once(once, [] { VKPinCodeView::registerWithLoader(); });
}

}  // namespace

VarificationCodeVC::VarificationCodeVC() : UIViewController("VarificationCodeVC", frameworkBundle()) {
    registerLayoutClasses();
    declareOutlet("pinView", pinView);
    declareOutlet("resendCounter", resendCounter);
    declareOutlet("resendBtnOutlet", resendBtnOutlet);
    declareOutlet("resendLbl", resendLbl);
    declareAction("ResendCodeAction", [this](const std::shared_ptr<UIView>& sender) { ResendCodeAction(sender); });
    declareAction("doneBtnPressed", [this](const std::shared_ptr<UIView>& sender) { doneBtnPressed(sender); });
    // The updateTimer action does the same as a timer tick.
    declareAction("updateTimer", [this](const std::shared_ptr<UIView>&) { updateTimer(); });
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

std::shared_ptr<VarificationCodeVC> VarificationCodeVC::fromCoder() { UIViewController::fatalInitCoder(); }

void VarificationCodeVC::viewDidLoad() {
    UIViewController::viewDidLoad();
    showNavigationBar(*this);
    addBack(*this);
    // Runs after the view has loaded, when the pin view outlet can be locked.
    setupPinView();
}

// A border style: a frame of each digit box for each state (normal, selected, error), with its own
// colours.
VKEntryViewStyle VarificationCodeVC::pinViewStyle() {
    return VKEntryViewStyle{
        .kind = VKEntryViewStyle::Kind::border,
        .font = UIFont::systemFont(22, UIFontWeight::medium),
        .textColor = UIColor::black(),
        .errorTextColor = UIColor::red(),
        .cornerRadius = 10,
        .borderWidth = 2,
        .borderColor = UIColor(0.6, 0.6, 0.6, 1),
        .selectedBorderColor = UIColor(0.0309997, 0.77630955, 0.75295, 1),
        .errorBorderColor = UIColor::red(),
        .backgroundColor = UIColor(1, 1, 1, 1),
        .selectedBackgroundColor = UIColor(0.8039216, 0.8039216, 0.8039216, 1),
    };
}

void VarificationCodeVC::setupPinView() {
    auto pin = pinView.lock();
    if (pin) pin->setStyle(pinViewStyle());
    // Digit boxes read left to right; the proxy makes every view created from now on do so.
    UIView::appearance().semanticContentAttribute = UISemanticContentAttribute::forceLeftToRight;
    if (!pin) return;
    // shared_from_this needs a shared_ptr owner; the weak capture avoids a cycle of screen, pin
    // view and closure.
    std::weak_ptr<VarificationCodeVC> weakSelf = std::static_pointer_cast<VarificationCodeVC>(shared_from_this());
    pin->onComplete = [weakSelf](const std::string& code) {
        // Only the last completed code is kept; an earlier one is overwritten.
        if (auto self = weakSelf.lock()) self->otpCode = code;
    };
}

void VarificationCodeVC::runTimer() {
    std::weak_ptr<VarificationCodeVC> weakSelf = std::static_pointer_cast<VarificationCodeVC>(shared_from_this());
    // schedule cancels any earlier run, so calling runTimer again restarts the countdown.
    timer->schedule(timerInterval, [weakSelf] {
        if (auto self = weakSelf.lock()) self->updateTimer();
    });
}

void VarificationCodeVC::updateTimer() {
    auto button = resendBtnOutlet.lock();
    auto label = resendLbl.lock();
    auto counter = resendCounter.lock();
    // For example, with seconds at 3 the ticks show 2, 1 and 0, and a fourth tick takes the branch
    // below that stops the timer.
    if (seconds >= 1) {
        if (button) button->setEnabled(false);
        if (label) label->setEnabled(false);
        if (counter) counter->setHidden(false);
        --seconds;
        if (counter) counter->setText(std::to_string(seconds));
        return;
    }
    // Called from inside a tick; fire has already armed the next one-shot, so invalidating cancels
    // it and the countdown ends.
    timer->invalidate();
    if (button) button->setEnabled(true);
    if (label) label->setEnabled(true);
    if (counter) counter->setHidden(true);
}

void VarificationCodeVC::ResendCodeAction(const std::shared_ptr<UIView>&) {}
void VarificationCodeVC::doneBtnPressed(const std::shared_ptr<UIView>&) {}
void VarificationCodeVC::ResendCodeRequest(int) {}
void VarificationCodeVC::ResendCodeRequestFromRegister(int) {}
void VarificationCodeVC::verifyAccount(const std::string&, int) {}
void VarificationCodeVC::verifyEvent() {}

}  // namespace quil
