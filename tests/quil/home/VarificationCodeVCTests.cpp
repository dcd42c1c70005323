/*
 * Tests the verification-code screen once its layout is loaded. It checks the styling of the digit
 * boxes and the global left-to-right appearance the screen sets, how typed digits become the
 * stored code, and the 60-second countdown that ends by enabling resend. It also checks the
 * timer's lifetime. Ticks are driven either by calling updateTimer directly or by the main run
 * loop with a 1 ms interval. SetUp locks the four outlets once and fails the test if any of them
 * is missing.
 */
#include "quil/home/verification-code/RepeatingTimer.h"
#include "quil/home/verification-code/VarificationCodeVC.h"

#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIView.h"
#include "platform/widgets/VKPinCodeView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace quil {
namespace {

// A loaded code screen; the appearance proxy it changes is put back afterwards.
class VarificationCodeVCTests : public ::testing::Test {
protected:
    void SetUp() override {
        savedAppearance = UIView::appearance();
        vc = std::make_shared<VarificationCodeVC>();
        vc->loadViewIfNeeded();
        pin = vc->pinView.lock();
        counter = vc->resendCounter.lock();
        resend = vc->resendBtnOutlet.lock();
        resendText = vc->resendLbl.lock();
        ASSERT_TRUE(pin && counter && resend && resendText);
    }

    void TearDown() override {
        vc.reset();
        UIView::appearance() = savedAppearance;
    }

    // Resend counts as enabled only when both the button and its label are enabled.
    bool resendEnabled() const { return resend->isEnabled() && resendText->isEnabled(); }

    UIView::Appearance savedAppearance;
    std::shared_ptr<VarificationCodeVC> vc;
    std::shared_ptr<VKPinCodeView> pin;
    std::shared_ptr<UILabel> counter;
    std::shared_ptr<UIButton> resend;
    std::shared_ptr<UILabel> resendText;
};

TEST_F(VarificationCodeVCTests, StylesTheDigitBoxesAndForcesLeftToRightOnViewsMadeAfterwards) {
    ASSERT_TRUE(pin->style().has_value());
    const VKEntryViewStyle& style = *pin->style();
    EXPECT_EQ(style.kind, VKEntryViewStyle::Kind::border);
    EXPECT_EQ(*style.font, *UIFont::systemFont(22, UIFontWeight::medium));
    EXPECT_EQ(style.textColor, UIColor::black());
    EXPECT_EQ(style.errorTextColor, UIColor::red());
    EXPECT_EQ(style.cornerRadius, 10);
    EXPECT_EQ(style.borderWidth, 2);
    EXPECT_EQ(style.borderColor, UIColor(0.6, 0.6, 0.6, 1));
    EXPECT_EQ(style.selectedBorderColor, UIColor(0.0309997, 0.77630955, 0.75295, 1));
    EXPECT_EQ(style.errorBorderColor, UIColor::red());
    EXPECT_EQ(style.backgroundColor, UIColor::white());
    EXPECT_EQ(style.selectedBackgroundColor, UIColor(0.8039216, 0.8039216, 0.8039216, 1));
    // The style's corner radius reaches the first box's layer.
    EXPECT_EQ(pin->boxes().front()->layer()->cornerRadius, 10);

    // The proxy reaches every view created from now on, anywhere in the application.
    EXPECT_EQ(UIView::appearance().semanticContentAttribute, UISemanticContentAttribute::forceLeftToRight);
    EXPECT_EQ(std::make_shared<UIView>()->semanticContentAttribute(), UISemanticContentAttribute::forceLeftToRight);
    EXPECT_EQ(std::make_shared<UILabel>()->semanticContentAttribute(), UISemanticContentAttribute::forceLeftToRight);
}

// Trace: typing '12' gives two digits and no code yet; '34' completes 1234; four deletes followed
// by '987' leave three digits, so 1234 stays; '6' then completes 9876.
TEST_F(VarificationCodeVCTests, KeepsTheLastCompleteCode) {
    pin->simulateTyping("12");
    EXPECT_EQ(vc->otpCode, "");
    pin->simulateTyping("34");
    EXPECT_EQ(vc->otpCode, "1234");
    for (int i = 0; i < 4; ++i) pin->simulateDeleteBackward();
    pin->simulateTyping("987");
    EXPECT_EQ(vc->otpCode, "1234") << "an incomplete code keeps the last complete one";
    pin->simulateTyping("6");
    EXPECT_EQ(vc->otpCode, "9876");
}

TEST_F(VarificationCodeVCTests, CountsDownFrom59ToZeroThenEnablesResend) {
    // Tick n shows 60 - n, so the first call shows 59 and the 60th shows 0, with the counter
    // visible and resend disabled throughout.
    for (int tick = 1; tick <= 60; ++tick) {
        vc->updateTimer();
        ASSERT_EQ(counter->text(), std::optional<std::string>(std::to_string(60 - tick))) << "tick " << tick;
        ASSERT_FALSE(counter->isHidden());
        ASSERT_FALSE(resend->isEnabled());
        ASSERT_FALSE(resendText->isEnabled());
    }
    // The 61st call finds no seconds left: the counter hides, resend is enabled and the timer
    // stops.
    vc->updateTimer();
    EXPECT_EQ(vc->seconds, 0);
    EXPECT_TRUE(counter->isHidden());
    EXPECT_TRUE(resendEnabled());
    EXPECT_FALSE(vc->timer->isValid());
}

TEST_F(VarificationCodeVCTests, TheRunLoopDrivesTheCountdownUntilItStops) {
    // A 1 ms interval lets the run loop play the whole countdown within the 10-second waits.
    vc->timerInterval = std::chrono::milliseconds(1);
    vc->runTimer();
    EXPECT_TRUE(vc->timer->isValid());
    EXPECT_EQ(vc->seconds, 60) << "the first tick comes from the run loop, not from runTimer";
    // Waits until the run loop has delivered 30 ticks.
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return vc->seconds == 30; }, std::chrono::seconds(10)));
    EXPECT_EQ(counter->text(), std::optional<std::string>("30"));
    EXPECT_FALSE(resendEnabled());
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return !vc->timer->isValid(); }, std::chrono::seconds(10)));
    EXPECT_EQ(vc->seconds, 0);
    EXPECT_TRUE(counter->isHidden());
    EXPECT_TRUE(resendEnabled());

    // Started again after the end, it finishes on its first tick (the seconds are not reset).
    vc->runTimer();
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return !vc->timer->isValid(); }, std::chrono::seconds(10)));
    EXPECT_TRUE(resendEnabled());
}

TEST_F(VarificationCodeVCTests, AGoneScreenStopsItsTimer) {
    vc->timerInterval = std::chrono::milliseconds(1);
    vc->runTimer();
    // Weak references watch the screen and its timer without keeping either alive.
    std::weak_ptr<RepeatingTimer> timer = vc->timer;
    std::weak_ptr<VarificationCodeVC> screen = vc;
    vc.reset();
    // The test requires that releasing the last pointer to the screen frees both the screen and
    // its timer.
    EXPECT_TRUE(screen.expired());
    EXPECT_TRUE(timer.expired());
    RunLoop::main().runFor(std::chrono::milliseconds(5));  // a stale firing must not touch anything
}

// Typing a full code, tapping resend and then tapping every button on the root view leaves the
// code, the seconds and the timer untouched, and opens no other screen.
TEST_F(VarificationCodeVCTests, ResendAndConfirmChangeNothing) {
    pin->simulateTyping("5555");
    resend->simulateTap();
    for (const auto& view : vc->view()->subviews()) {
        if (auto button = std::dynamic_pointer_cast<UIButton>(view)) button->simulateTap();
    }
    EXPECT_EQ(vc->otpCode, "5555");
    EXPECT_EQ(vc->seconds, 60);
    EXPECT_FALSE(vc->timer->isValid());
    EXPECT_EQ(vc->presentedViewController(), nullptr);
    EXPECT_EQ(vc->navigationController(), nullptr);
}

// Scheduling twice on one timer replaces the first action: the run loop fires only the second one,
// and after invalidate no further firing arrives within 5 ms.
TEST(RepeatingTimerTests, SchedulingAgainReplacesTheRunningTimer) {
    auto timer = std::make_shared<RepeatingTimer>();
    int first = 0;
    int second = 0;
    timer->schedule(std::chrono::milliseconds(1), [&first] { ++first; });
    timer->schedule(std::chrono::milliseconds(1), [&second] { ++second; });
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return second >= 3; }, std::chrono::seconds(10)));
    EXPECT_EQ(first, 0);
    timer->invalidate();
    const int stoppedAt = second;
    RunLoop::main().runFor(std::chrono::milliseconds(5));
    EXPECT_EQ(second, stoppedAt);
}

}  // namespace
}  // namespace quil
