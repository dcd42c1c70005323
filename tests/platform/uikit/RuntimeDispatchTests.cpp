/*
 * Tests that the process-wide Runtime's method table decides which layout and layout-direction
 * code a view or the application runs. A replacement is added under a second selector and then
 * exchanged with the original. After that, each layout pass runs the replacement, and a second
 * exchange swaps the two back. The fixture snapshots the runtime before each test and restores it
 * afterwards, so added methods and exchanges do not leak between tests. Further tests cover
 * classes coming back after a restore emptied the runtime, and setValueForKey reaching setters
 * defined in the runtime through a class's superclass chain.
 */
#include "platform/runtime/Runtime.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIKitRuntime.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UISegmentedControl.h"
#include "platform/uikit/UITextField.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace quil_platform;

namespace {

// Every test puts the process-wide runtime back as it found it.
class RuntimeDispatchTest : public testing::Test {
protected:
    // Taken before the test adds any method, so the restore in TearDown undoes every addMethod,
    // define and exchange the test made.
    void SetUp() override { saved_ = Runtime::shared().snapshot(); }
    void TearDown() override {
        Runtime::shared().restore(saved_);
        // The direction test changes the system direction. Resetting it lets the next test start
        // from the left-to-right value it expects.
        UIApplication::shared().setSystemLayoutDirection(UIUserInterfaceLayoutDirection::leftToRight);
    }

    // The exchange the language redirection performs: add the original selector with the
    // replacement's implementation, else exchange the two.
    static void exchange(const std::string& cls, const std::string& original, const std::string& replacement) {
        Runtime& runtime = Runtime::shared();
        Runtime::Method* originalMethod = runtime.instanceMethod(cls, original);
        Runtime::Method* replacementMethod = runtime.instanceMethod(cls, replacement);
        // A fatal assertion here leaves only this helper, not the test that called it.
        ASSERT_NE(originalMethod, nullptr);
        ASSERT_NE(replacementMethod, nullptr);
        // If addMethod succeeds, the original selector now runs the replacement's code and the
        // replacement selector is pointed at the old implementation; otherwise the two entries are
        // swapped. Either way the replacement selector afterwards reaches the previous original,
        // which is how the replacement lambdas below reach the platform layout.
        if (runtime.addMethod(cls, original, replacementMethod->implementation, replacementMethod->typeEncoding)) {
            runtime.replaceMethod(cls, replacement, originalMethod->implementation, originalMethod->typeEncoding);
        } else {
            Runtime::exchangeImplementations(originalMethod, replacementMethod);
        }
    }

    // Replacement layouts in the manner of the alignment rule: the platform layout first (reached
    // through the replacement's own selector), then right alignment for views with a tag of 0 or less.
    static void addAlignmentRule() {
        // Makes sure the classes exist in the runtime before methods are added to them.
        UIKitRuntime::registerClasses();
        Runtime& runtime = Runtime::shared();
        runtime.addMethod("UILabel", "cstmlayoutSubviews", std::any(UILabel::LayoutSubviewsMethod([](UILabel* label) {
                              // Sending to its own selector is only meaningful after an exchange,
                              // when that selector holds the platform layout. The lambdas are
                              // never invoked before one.
                              Runtime::shared().send<void, UILabel*>("UILabel", "cstmlayoutSubviews", label);
                              // A label with tag 5 keeps natural, and a centred label keeps
                              // center. A label with tag 0 becomes right.
                              if (label->tag() <= 0 && label->textAlignment() != NSTextAlignment::center)
                                  label->setTextAlignment(NSTextAlignment::right);
                          })),
                          "v@:");
        runtime.addMethod("UITextField", "cstmlayoutSubviews",
                          std::any(UITextField::LayoutSubviewsMethod([](UITextField* field) {
                              Runtime::shared().send<void, UITextField*>("UITextField", "cstmlayoutSubviews", field);
                              // Unlike labels, text fields have no centre exception: every field
                              // with a tag of 0 or less goes right.
                              if (field->tag() <= 0) field->setTextAlignment(NSTextAlignment::right);
                          })),
                          "v@:");
        runtime.addMethod("UIButton", "cstmlayoutSubviews", std::any(UIButton::LayoutSubviewsMethod([](UIButton* button) {
                              Runtime::shared().send<void, UIButton*>("UIButton", "cstmlayoutSubviews", button);
                              // The Views button has tag -1, which falls within the rule, so its
                              // leading alignment turns right.
                              if (button->tag() <= 0)
                                  button->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::right);
                          })),
                          "v@:");
    }

    static void exchangeLayouts() {
        // Calling this twice swaps each pair back, which the second test relies on.
        for (const char* cls : {"UITextField", "UILabel", "UIButton"}) exchange(cls, "layoutSubviews", "cstmlayoutSubviews");
    }

    // Constructing Views runs a layout pass with whatever layoutSubviews the runtime maps at that
    // moment, so any exchange must happen before construction.
    struct Views {
        std::shared_ptr<UIView> root = std::make_shared<UIView>(CGRect(0, 0, 375, 812));
        std::shared_ptr<UILabel> label = std::make_shared<UILabel>();
        std::shared_ptr<UILabel> taggedLabel = std::make_shared<UILabel>();
        std::shared_ptr<UILabel> centredLabel = std::make_shared<UILabel>();
        std::shared_ptr<UITextField> field = std::make_shared<UITextField>();
        std::shared_ptr<UIButton> button = std::make_shared<UIButton>();

        Views() {
            // A positive tag exempts this label from the rule.
            taggedLabel->setTag(5);
            centredLabel->setTextAlignment(NSTextAlignment::center);
            // A tag of -1 still falls under the rule. The leading alignment gives the test a value
            // that visibly changes to right.
            button->setTag(-1);
            button->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::leading);
            for (const std::shared_ptr<UIView>& v :
                 std::initializer_list<std::shared_ptr<UIView>>{label, taggedLabel, centredLabel, field, button})
                root->addSubview(v);
            // The tests read alignments straight after construction, so this pass is where the
            // rule is applied.
            root->layoutIfNeeded();
        }
    };

    Runtime::Snapshot saved_;
};

// Only the replacement selectors are added. layoutSubviews still maps to the platform code, so the
// defaults stay natural and leading.
TEST_F(RuntimeDispatchTest, WithoutAnExchangeLayoutChangesNoAlignment) {
    addAlignmentRule();
    Views views;
    EXPECT_EQ(views.label->textAlignment(), NSTextAlignment::natural);
    EXPECT_EQ(views.field->textAlignment(), NSTextAlignment::natural);
    EXPECT_EQ(views.button->contentHorizontalAlignment(), UIControlContentHorizontalAlignment::leading);
}

TEST_F(RuntimeDispatchTest, AnExchangedLayoutRunsOnEveryLayoutPassAndASecondExchangeRestores) {
    addAlignmentRule();
    exchangeLayouts();
    {
        Views views;
        EXPECT_EQ(views.label->textAlignment(), NSTextAlignment::right);
        EXPECT_EQ(views.taggedLabel->textAlignment(), NSTextAlignment::natural);
        EXPECT_EQ(views.centredLabel->textAlignment(), NSTextAlignment::center);
        EXPECT_EQ(views.field->textAlignment(), NSTextAlignment::right);
        EXPECT_EQ(views.button->contentHorizontalAlignment(), UIControlContentHorizontalAlignment::right);

        // The next layout pass applies the rule again.
        views.label->setTextAlignment(NSTextAlignment::justified);
        // The label was reset to justified. Marking it and laying out the root again must re-apply
        // the rule and return it to right.
        views.label->setNeedsLayout();
        views.root->layoutIfNeeded();
        EXPECT_EQ(views.label->textAlignment(), NSTextAlignment::right);
    }
    // The first Views is destroyed by the block above. This second exchange puts the platform
    // layouts back, so a fresh Views shows the defaults.
    exchangeLayouts();
    Views views;
    EXPECT_EQ(views.label->textAlignment(), NSTextAlignment::natural);
    EXPECT_EQ(views.field->textAlignment(), NSTextAlignment::natural);
    EXPECT_EQ(views.button->contentHorizontalAlignment(), UIControlContentHorizontalAlignment::leading);
}

// A subclass override that calls the UILabel base is expected to reach the exchanged layout: one
// counted layout and a right alignment.
TEST_F(RuntimeDispatchTest, ASubclassThatCallsTheBaseLayoutGetsTheExchangedLayout) {
    class PaddedLabel : public UILabel {
    public:
        // This name is never registered with the runtime in this test.
        std::string className() const override { return "PaddedLabel"; }
        void layoutSubviews() override {
            UILabel::layoutSubviews();
            ++layouts;
        }
        int layouts = 0;
    };
    addAlignmentRule();
    exchangeLayouts();
    auto label = std::make_shared<PaddedLabel>();
    label->layoutIfNeeded();
    EXPECT_EQ(label->layouts, 1);
    EXPECT_EQ(label->textAlignment(), NSTextAlignment::right);
}

TEST_F(RuntimeDispatchTest, ApplicationDirectionFollowsAnExchangedImplementation) {
    UIApplication& app = UIApplication::shared();
    EXPECT_EQ(app.userInterfaceLayoutDirection(), UIUserInterfaceLayoutDirection::leftToRight);
    app.setSystemLayoutDirection(UIUserInterfaceLayoutDirection::rightToLeft);
    EXPECT_EQ(app.userInterfaceLayoutDirection(), UIUserInterfaceLayoutDirection::rightToLeft);
    // Back to left-to-right, so the later right-to-left result can only come from the replacement.
    app.setSystemLayoutDirection(UIUserInterfaceLayoutDirection::leftToRight);

    // Captured by reference, and the replacement reads it on each call rather than once at
    // exchange time.
    bool arabic = true;
    Runtime::shared().addMethod(UIApplication::runtimeClassName, "cstm_userInterfaceLayoutDirection",
                                std::any(UIApplication::LayoutDirectionMethod([&arabic](UIApplication*) {
                                    return arabic ? UIUserInterfaceLayoutDirection::rightToLeft
                                                  : UIUserInterfaceLayoutDirection::leftToRight;
                                })),
                                "q@:");
    // After this, the direction selector answers with the lambda's value.
    exchange(UIApplication::runtimeClassName, UIApplication::layoutDirectionSelector, "cstm_userInterfaceLayoutDirection");
    EXPECT_EQ(app.userInterfaceLayoutDirection(), UIUserInterfaceLayoutDirection::rightToLeft);
    arabic = false;  // read on every call
    EXPECT_EQ(app.userInterfaceLayoutDirection(), UIUserInterfaceLayoutDirection::leftToRight);
    arabic = true;

    // Swapping back restores the system answer, which is left-to-right even though arabic is true.
    exchange(UIApplication::runtimeClassName, UIApplication::layoutDirectionSelector, "cstm_userInterfaceLayoutDirection");
    EXPECT_EQ(app.userInterfaceLayoutDirection(), UIUserInterfaceLayoutDirection::leftToRight);
}

TEST_F(RuntimeDispatchTest, ClassesComeBackAfterARestoreThatRemovedThem) {
    Runtime& runtime = Runtime::shared();
    // An empty snapshot unregisters every class.
    runtime.restore(Runtime::Snapshot());  // an empty runtime, as before any registration
    EXPECT_FALSE(runtime.isClassRegistered("UILabel"));
    // Creating and laying out a view is expected to bring the classes back, including the UIButton
    // to UIControl superclass link checked below.
    auto label = std::make_shared<UILabel>();
    label->layoutIfNeeded();
    EXPECT_TRUE(runtime.respondsToSelector("UILabel", "layoutSubviews"));
    EXPECT_EQ(runtime.superclassOf("UIButton"), "UIControl");
    EXPECT_EQ(UIApplication::shared().userInterfaceLayoutDirection(), UIUserInterfaceLayoutDirection::leftToRight);
}

// Attributes that only the system itself defines arrive as runtime setters.
TEST_F(RuntimeDispatchTest, UnknownKeysReachRuntimeSetters) {
    UIKitRuntime::registerClasses();
    Runtime& runtime = Runtime::shared();
    // The key gets a set prefix, a capitalised first letter and a trailing colon.
    EXPECT_EQ(UIKitRuntime::setterSelector("xibLocKey"), "setXibLocKey:");
    // Prints the value's string, or "nil" when the value holds none.
    runtime.define("UILabel", "setXibLocKey:", UIKitRuntime::SetterMethod([](UIView* view, const LayoutValue& value) {
                       static_cast<UILabel*>(view)->setText("localized " + value.asString().value_or("nil"));
                   }));
    // Defined on UIControl only, so controls reach it by inheritance.
    runtime.define("UIControl", "setMarker:", UIKitRuntime::SetterMethod([](UIView* view, const LayoutValue&) {
                       view->setTag(42);
                   }));

    auto label = std::make_shared<UILabel>();
    EXPECT_TRUE(label->setValueForKey("xibLocKey", "home.title"));
    EXPECT_EQ(label->text(), "localized home.title");
    // An empty LayoutValue has no string, so the setter writes "localized nil".
    EXPECT_TRUE(label->setValueForKey("xibLocKey", LayoutValue()));
    EXPECT_EQ(label->text(), "localized nil");

    // Inherited through the superclass chain of the runtime.
    auto segments = std::make_shared<UISegmentedControl>();
    // UISegmentedControl has no setter of its own, so lookup continues up the chain to UIControl.
    EXPECT_TRUE(segments->setValueForKey("marker", true));
    EXPECT_EQ(segments->tag(), 42);

    // A subclass the runtime does not know uses its platform class's setters.
    class CustomLabel : public UILabel {
    public:
        // A name unknown to the runtime makes lookup fall back to the UILabel setters.
        std::string className() const override { return "CustomLabel"; }
    };
    auto custom = std::make_shared<CustomLabel>();
    EXPECT_TRUE(custom->setValueForKey("xibLocKey", "k"));
    EXPECT_EQ(custom->text(), "localized k");

    // False when no class in the chain defines the setter; UIButton's chain never includes
    // UILabel.
    EXPECT_FALSE(label->setValueForKey("noSuchKey", 1));
    EXPECT_FALSE(std::make_shared<UIButton>()->setValueForKey("xibLocKey", "k"));
}

}  // namespace
