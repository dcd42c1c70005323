/*
 * Tests the sign-in screen shown in a key window: where its layout comes from, how it is
 * presented, the code screen it presents on save, and that it refuses creation from an archive.
 * SetUp saves the global UIView appearance proxy before building the screen. TearDown releases the
 * window and the screen, then restores the proxy, so appearance changes made by screens created
 * here do not leak into later tests. saveButton finds the save control by its type among the root
 * view's direct subviews.
 */
#include "quil/home/sign-in/SignInVC.h"
#include "quil/home/verification-code/VarificationCodeVC.h"

#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UINavigationItem.h"
#include "quil/ui/TextFieldDesignable.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIWindow.h"
#include "resources/FrameworkBundle.h"

#include <gtest/gtest.h>

#include <memory>

namespace quil {
namespace {

class SignInVCTests : public ::testing::Test {
protected:
    void SetUp() override {
        savedAppearance = UIView::appearance();
        vc = std::make_shared<SignInVC>();
        window = UIWindow::make();
        window->setRootViewController(vc);
        window->makeKeyAndVisible();
    }

    void TearDown() override {
        window.reset();
        vc.reset();
        UIView::appearance() = savedAppearance;
    }

    // Returns the first UIButton among the root view's direct subviews, or null if there is none;
    // the tests treat that first button as save.
    std::shared_ptr<UIButton> saveButton() {
        for (const auto& view : vc->view()->subviews())
            if (auto button = std::dynamic_pointer_cast<UIButton>(view)) return button;
        return nullptr;
    }

    UIView::Appearance savedAppearance;
    std::shared_ptr<SignInVC> vc;
    std::shared_ptr<UIWindow> window;
};

TEST_F(SignInVCTests, IsAFullScreenFromTheLibrarysOwnLayout) {
    EXPECT_EQ(vc->nibName(), "SignInVC");
    EXPECT_EQ(vc->nibBundle(), frameworkBundle());
    EXPECT_EQ(vc->modalPresentationStyle(), UIModalPresentationStyle::fullScreen);
    // Forces the layout to load so the weak outlet references can be locked.
    vc->loadViewIfNeeded();
    EXPECT_NE(vc->phoneTxtField.lock(), nullptr);
    EXPECT_NE(vc->unerNameTxtField.lock(), nullptr);
    auto code = std::make_shared<VarificationCodeVC>();
    EXPECT_EQ(code->nibName(), "VarificationCodeVC");
    EXPECT_EQ(code->modalPresentationStyle(), UIModalPresentationStyle::fullScreen);
    // A new code screen starts at 60 seconds, with an empty code and a timer that is not running.
    EXPECT_EQ(code->seconds, 60);
    EXPECT_EQ(code->otpCode, "");
    EXPECT_FALSE(code->timer->isValid());
}

TEST_F(SignInVCTests, SavingPresentsANewCodeScreenEvenWithEmptyFields) {
    auto save = saveButton();
    ASSERT_NE(save, nullptr);
    ASSERT_EQ(vc->phoneTxtField.lock()->text(), "");
    // No field is filled, yet the tap still presents the code screen.
    save->simulateTap();
    auto code = std::dynamic_pointer_cast<VarificationCodeVC>(vc->presentedViewController());
    ASSERT_NE(code, nullptr);
    EXPECT_TRUE(code->isViewLoaded());
    EXPECT_EQ(code->presentingViewController(), vc);
    // Presented alone: the back button is in place but finds no navigation controller to pop.
    EXPECT_EQ(code->navigationController(), nullptr);
    auto back = code->navigationItem()->leftBarButtonItem();
    ASSERT_NE(back, nullptr);
    back->simulateTap();
    // The back tap leaves the presented code screen in place.
    EXPECT_EQ(vc->presentedViewController(), code);

    // Typing into the sign-in fields is not read: saving again while the code screen shows
    // presents nothing more.
    vc->phoneTxtField.lock()->setText("0100");
    save->simulateTap();
    EXPECT_EQ(vc->presentedViewController(), code);
}

TEST(SignInVCDeathTest, CannotBeMadeFromAnArchive) {
    // Creation from an archive aborts with this message; the parentheses are escaped because
    // EXPECT_DEATH matches a regular expression.
    EXPECT_DEATH(SignInVC::fromCoder(), "init\\(coder:\\) has not been implemented");
}

}  // namespace
}  // namespace quil
