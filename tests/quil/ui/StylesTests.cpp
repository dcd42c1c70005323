/*
 * Checks that the style functions give a form text field and a drop-down list fixed looks. The
 * text field test takes the field through editing, an invalid entry, a correction, clearing and
 * disabling. After each step it expects the same white background and grey border. The drop-down
 * tests check colours, corner radius and opening direction. They also swap the runtime's
 * application layout-direction method to show that styling asks for the direction yet stays left
 * to right, and that a styled list near the screen bottom still opens below its anchor.
 */
#include "platform/runtime/Runtime.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UILabel.h"
#include "platform/widgets/DropDown.h"
#include "platform/widgets/FormTextField.h"
#include "quil/ui/DropDownStyle.h"
#include "quil/ui/FormTextFieldStyle.h"
#include "quil/ui/ToolkitColors.h"

#include <gtest/gtest.h>

#include <memory>

namespace quil {
namespace {

TEST(FormTextFieldStyle, TheDownPaymentFieldLooksTheSameInEveryState) {
    auto field = FormTextField::make(CGRect(0, 0, 300, 48));
    // The validator rejects only "bad", so typing it and then ending editing gives the invalid
    // state that the assert below needs.
    field->inputValidator = [](const std::string& text) { return text != "bad"; };
    textStyle(*field);
    EXPECT_EQ(field->clearButtonColor(), UIColor(0, 0, 0, 0));
    EXPECT_EQ(field->layer()->shadowColor, ToolkitColors::fieldGrey.withAlphaComponent(0.5).cgColor());
    EXPECT_EQ(field->layer()->shadowOffset, (CGSize{0, 0}));
    EXPECT_EQ(field->layer()->shadowOpacity, 1);
    EXPECT_FALSE(field->layer()->masksToBounds);
    EXPECT_EQ(field->cornerRadius(), 20);
    EXPECT_EQ(field->borderWidth(), 1);
    EXPECT_EQ(field->textColor(), ToolkitColors::textBlue);
    EXPECT_EQ(field->borderStyle(), UITextBorderStyle::none);

    // Checks both the field's own colour accessors and its layer's values, because the look must
    // hold across every state change; SCOPED_TRACE names the state in any failure.
    auto expectWhiteWithGreyBorder = [&field](const char* state) {
        SCOPED_TRACE(state);
        EXPECT_EQ(field->currentBackgroundColor(), UIColor::white());
        EXPECT_EQ(field->currentBorderColor(), ToolkitColors::fieldGrey);
        EXPECT_EQ(field->layer()->backgroundColor, UIColor::white().cgColor());
        EXPECT_EQ(field->layer()->borderColor, ToolkitColors::fieldGrey.cgColor());
        EXPECT_EQ(field->layer()->cornerRadius, 20);
        EXPECT_EQ(field->layer()->borderWidth, 1);
    };
    expectWhiteWithGreyBorder("enabled");
    field->simulateBeginEditing();
    expectWhiteWithGreyBorder("active");
    field->simulateTyping("bad");
    field->simulateEndEditing();
    ASSERT_EQ(field->formState(), FormTextField::State::invalid);
    expectWhiteWithGreyBorder("invalid");
    // Deleting one character leaves "ba", which the validator accepts, so ending editing gives the
    // valid state.
    field->simulateDeleteBackward();
    field->simulateEndEditing();
    expectWhiteWithGreyBorder("valid");
    // Empty text with no editing under way is what the test calls inactive; the appearance is
    // refreshed explicitly before it is checked.
    field->setText("");
    field->updateAppearance();
    expectWhiteWithGreyBorder("inactive");
    field->setEnabled(false);
    expectWhiteWithGreyBorder("disabled");
}

TEST(DropDownStyle, StylesTheListPassed) {
    auto list = std::make_shared<DropDown>();
    dropDownStyle(*list);
    EXPECT_EQ(list->cornerRadius(), 10);
    EXPECT_EQ(list->layer()->cornerRadius, 10);
    EXPECT_EQ(list->backgroundColor(), UIColor::white());
    EXPECT_EQ(list->selectionBackgroundColor(), UIColor::rgb255(42, 52, 115));
    EXPECT_EQ(list->textColor(), UIColor::black());
    EXPECT_EQ(list->selectedTextColor(), UIColor::white());
    EXPECT_EQ(list->semanticContentAttribute(), UISemanticContentAttribute::forceLeftToRight);
    EXPECT_EQ(list->direction(), DropDown::Direction::bottom);
}

TEST(DropDownStyle, AsksTheApplicationDirectionAndStaysLeftToRightInBoth) {
    // This call comes before the snapshot, so the restore at the end puts back the platform method
    // and not the counting replacement.
    UIApplication::shared().userInterfaceLayoutDirection();  // installs the platform method
    const Runtime::Snapshot saved = Runtime::shared().snapshot();
    int asked = 0;
    auto direction = UIUserInterfaceLayoutDirection::leftToRight;
    // Replaces the application's layout-direction method with one that counts its calls and
    // returns whatever `direction` holds, so each loop pass picks the answer.
    Runtime::shared().define(UIApplication::runtimeClassName, UIApplication::layoutDirectionSelector,
                             UIApplication::LayoutDirectionMethod([&](UIApplication*) {
                                 ++asked;
                                 return direction;
                             }));
    for (auto answer : {UIUserInterfaceLayoutDirection::leftToRight, UIUserInterfaceLayoutDirection::rightToLeft}) {
        direction = answer;
        const int before = asked;
        auto list = std::make_shared<DropDown>();
        dropDownStyle(*list);
        // The count must grow while styling, which shows that dropDownStyle asks the application
        // direction for each new list.
        EXPECT_GT(asked, before);
        EXPECT_EQ(list->semanticContentAttribute(), UISemanticContentAttribute::forceLeftToRight);
    }
    // Without this restore, later tests in the process would still get the counting method.
    Runtime::shared().restore(saved);
}

TEST(DropDownStyle, AStyledListOpensBelowItsAnchorEvenWithoutRoom) {
    auto screen = std::make_shared<UIView>(CGRect(0, 0, 375, 812));
    // The anchor's bottom edge is at 760 + 44 = 804, which leaves only 8 points of the 812-point
    // screen below it.
    auto anchor = std::make_shared<UIView>(CGRect(16, 760, 343, 44));
    screen->addSubview(anchor);
    auto list = std::make_shared<DropDown>();
    dropDownStyle(*list);
    list->setAnchorView(anchor);
    list->setDataSource({"Cairo", "Giza"});
    ASSERT_TRUE(list->show());
    // The list's top sits at the anchor's bottom, 804, and does not flip above it, as the bottom
    // direction set by the style requires.
    EXPECT_EQ(list->frame().minY(), 804);
    EXPECT_EQ(list->rows().at(0)->semanticContentAttribute(), UISemanticContentAttribute::forceLeftToRight);
}

}  // namespace
}  // namespace quil
