/*
 * Checks the pin-code view's input rules through simulated typing and deletion: only the digits
 * 0-9 are kept, input stops at the view's length, and onComplete reports the code each time the
 * last box fills. The fixture builds a fresh 296 by 56 view and an empty record of reported codes.
 * Table-driven tests call SetUp again for each case, so every case starts from an empty view.
 * Further tests cover a reset from inside the handler, hidden or non-interactive views, per-box
 * styling, box layout under right-to-left, and setting the length from a layout file.
 */
#include "platform/widgets/VKPinCodeView.h"

#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UILabel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace quil_platform;

namespace {

// Gives the normal, selected and error states different colours, so each check can tell which
// state a box was drawn in.
VKEntryViewStyle testStyle() {
    return VKEntryViewStyle{
        .kind = VKEntryViewStyle::Kind::border,
        .font = UIFont::systemFont(22, UIFontWeight::medium),
        .textColor = UIColor::black(),
        .errorTextColor = UIColor::red(),
        .cornerRadius = 10,
        .borderWidth = 2,
        .borderColor = UIColor(0.6, 0.6, 0.6, 1),
        .selectedBorderColor = UIColor(0.03, 0.77, 0.75, 1),
        .errorBorderColor = UIColor(0.9, 0, 0, 1),
        .backgroundColor = UIColor::white(),
        .selectedBackgroundColor = UIColor(0.8, 0.8, 0.8, 1),
    };
}

class VKPinCodeViewTests : public ::testing::Test {
protected:
    // Clears the record before making the new view, because
    // TypingKeepsDigitsOnlyAndStopsAtTheLength calls SetUp again within one test. The handler
    // captures this, so reports land in the fixture's vector.
    void SetUp() override {
        completed.clear();
        pin = std::make_shared<VKPinCodeView>(CGRect(0, 0, 296, 56));
        pin->onComplete = [this](const std::string& code) { completed.push_back(code); };
    }

    // Turns a box with no text into "", so empty boxes compare equal to "" in the expected
    // vectors.
    std::vector<std::string> boxTexts() {
        std::vector<std::string> texts;
        for (const auto& box : pin->boxes()) texts.push_back(box->text().value_or(""));
        return texts;
    }

    std::shared_ptr<VKPinCodeView> pin;
    std::vector<std::string> completed;
};

// typed is fed in one call. code is the expected code() afterwards. completes says whether
// onComplete fired exactly once, with that code.
struct TypingCase {
    const char* what;
    std::string typed;
    std::string code;
    bool completes;
};

TEST_F(VKPinCodeViewTests, TypingKeepsDigitsOnlyAndStopsAtTheLength) {
    const std::vector<TypingCase> cases = {
        {"exact code", "1234", "1234", true},
        {"letters and signs between digits are refused", "1a2-3 4", "1234", true},
        {"digits beyond the last box are dropped", "123456", "1234", true},
        {"a short code does not complete", "12", "12", false},
        {"nothing typed", "", "", false},
        {"Arabic-Indic digits are not the digits 0-9", "\u0661\u0662\u0663\u0664", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this reset, digits from the previous case would still fill the boxes and the
        // completion record would carry over.
        SetUp();
        pin->simulateTyping(c.typed);
        EXPECT_EQ(pin->code(), c.code);
        EXPECT_EQ(pin->isComplete(), c.completes);
        // A completing case must leave exactly one report, so filling the last box fires the
        // handler once, not once per digit.
        EXPECT_EQ(completed, c.completes ? std::vector<std::string>{c.code} : std::vector<std::string>{});
    }
}

TEST_F(VKPinCodeViewTests, CompletesOnceWhenTheLastBoxFillsAndAgainAfterARetypedDigit) {
    pin->simulateTyping("12");
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"1", "2", "", ""}));
    pin->simulateTyping("34");
    pin->simulateTyping("5");  // full: refused, no second report
    EXPECT_EQ(completed, std::vector<std::string>{"1234"});

    // Deleting frees the fourth box, and retyping fills it again, so a second report "1239"
    // follows "1234".
    pin->simulateDeleteBackward();
    EXPECT_EQ(pin->code(), "123");
    pin->simulateTyping("9");
    EXPECT_EQ(completed, (std::vector<std::string>{"1234", "1239"}));

    // resetCode empties every box, and the view can complete again afterwards with "0000".
    pin->resetCode();
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"", "", "", ""}));
    pin->simulateTyping("0000");
    EXPECT_EQ(completed.back(), "0000");
}

// The handler resets the view while it is being called. It must still receive all four digits, and
// the reset must stick afterwards.
TEST_F(VKPinCodeViewTests, AHandlerThatResetsTheViewGetsTheWholeCode) {
    std::string seen;
    pin->onComplete = [this, &seen](const std::string& code) {
        seen = code;
        pin->resetCode();
    };
    pin->simulateTyping("4321");
    EXPECT_EQ(seen, "4321");
    EXPECT_EQ(pin->code(), "");
}

TEST_F(VKPinCodeViewTests, NoInputReachesAHiddenOrUntouchableView) {
    // While hidden, typing changes nothing.
    pin->setHidden(true);
    pin->simulateTyping("1234");
    EXPECT_EQ(pin->code(), "");
    pin->setHidden(false);
    // Once visible but non-interactive, typing and deleting are both ignored, and nothing is ever
    // reported.
    pin->setUserInteractionEnabled(false);
    pin->simulateTyping("1234");
    pin->simulateDeleteBackward();
    EXPECT_EQ(pin->code(), "");
    EXPECT_TRUE(completed.empty());
}

TEST_F(VKPinCodeViewTests, TheStyleDrawsEveryBoxAndMarksTheNextOne) {
    const VKEntryViewStyle style = testStyle();
    pin->setStyle(style);
    ASSERT_TRUE(pin->style().has_value());
    EXPECT_EQ(pin->style()->cornerRadius, 10);
    EXPECT_EQ(pin->style()->selectedBackgroundColor, style.selectedBackgroundColor);

    // After one digit, the next box to fill (index 1) is the selected one, so only it gets the
    // selected border and background.
    pin->simulateTyping("1");
    ASSERT_EQ(pin->selectedIndex(), 1);
    const auto& boxes = pin->boxes();
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        SCOPED_TRACE(index);
        const UILabel& box = *boxes[index];
        const bool selected = index == 1;
        EXPECT_EQ(box.layer()->cornerRadius, 10);
        EXPECT_EQ(box.layer()->borderWidth, 2);
        EXPECT_EQ(box.layer()->borderColor,
                  (selected ? style.selectedBorderColor : style.borderColor).cgColor());
        EXPECT_EQ(box.backgroundColor(), selected ? style.selectedBackgroundColor : style.backgroundColor);
        EXPECT_EQ(box.textColor(), style.textColor);
        EXPECT_EQ(*box.font(), *style.font);
    }

    // The error state recolours the border and text of a filled box.
    pin->setError(true);
    EXPECT_EQ(boxes[0]->layer()->borderColor, style.errorBorderColor.cgColor());
    EXPECT_EQ(boxes[0]->textColor(), style.errorTextColor);
    // After four digits there is no next box, so selectedIndex is empty. The last box goes back to
    // the plain border colour because typing cleared the error.
    pin->simulateTyping("234");  // typing clears the error
    EXPECT_FALSE(pin->isError());
    EXPECT_FALSE(pin->selectedIndex().has_value());
    EXPECT_EQ(boxes[3]->layer()->borderColor, style.borderColor.cgColor());
}

TEST_F(VKPinCodeViewTests, BoxesSitLeftToRightEvenInARightToLeftView) {
    pin->setSemanticContentAttribute(UISemanticContentAttribute::forceRightToLeft);
    pin->layoutIfNeeded();
    const auto& boxes = pin->boxes();
    ASSERT_EQ(boxes.size(), 4u);
    // (296 - 3 * 16) / 4 = 62 wide each.
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        // Each step is 62 + 16 = 78, giving x = 0, 78, 156, 234, and the last box ends at 234 + 62
        // = 296, the view's width. Box 0 stays at the left despite forceRightToLeft.
        EXPECT_EQ(boxes[index]->frame(), CGRect(static_cast<CGFloat>(index) * 78, 0, 62, 56)) << index;
        // Boxes are direct subviews of the pin view itself.
        EXPECT_EQ(boxes[index]->superview(), pin);
    }
}

TEST_F(VKPinCodeViewTests, ALayoutFileSetsTheLengthAndANewLengthClearsTheCode) {
    // Registration lets the loader build a VKPinCodeView from the "class" name in the JSON and
    // apply its "length" and "spacing" attributes.
    VKPinCodeView::registerWithLoader();
    auto loaded = std::dynamic_pointer_cast<VKPinCodeView>(LayoutLoader::loadFromText(
        R"({"root": {"class": "VKPinCodeView", "frame": [0, 0, 300, 50], "attributes": [["length", 6], ["spacing", 12]]}})",
        "PinFixture", nullptr));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->length(), 6);
    EXPECT_EQ(loaded->spacing(), 12);
    EXPECT_EQ(loaded->boxes().size(), 6u);

    pin->simulateTyping("123");
    // A length of 0 is raised to 1. Changing the length clears the typed "123" and rebuilds the
    // boxes, leaving one box and one subview, with none of the old four left behind.
    pin->setLength(0);
    EXPECT_EQ(pin->length(), 1);
    EXPECT_EQ(pin->code(), "");
    EXPECT_EQ(pin->boxes().size(), 1u);
    EXPECT_EQ(pin->subviews().size(), 1u);
    // With one box, a single digit fills the view and is reported at once.
    pin->simulateTyping("7");
    EXPECT_EQ(completed, std::vector<std::string>{"7"});
}

}  // namespace
