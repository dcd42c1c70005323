/*
 * Tests an input validator that keeps a field's numeric value within a range, first on its own and
 * then installed on a form text field. A replacement check works out the text an edit would
 * produce and compares its parsed value with the bounds. When the check fails, the field refuses
 * the edit, keeps its text and sends no editingChanged. The helpers supply a parser that reads any
 * non-digit text as 0, a validator bounded by zero and a maximum, an action target that counts
 * changes, and a delegate that refuses one character.
 */
#include "platform/uikit/ActionTarget.h"
#include "platform/uikit/UITextFieldDelegate.h"
#include "platform/widgets/FormTextField.h"
#include "platform/widgets/InputValidator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace quil_platform;

namespace {

// Digits only, anything else 0: the owner decides what a number is.
double digitsOrZero(std::string_view text) {
    // A single character outside 0–9 makes the whole text read as 0, so "12a" and "" both parse to
    // 0 and pass a lower bound of 0.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return 0;
    return std::strtod(std::string(text).c_str(), nullptr);
}

// The validator is shared so one instance can be installed on a field and replaced later.
std::shared_ptr<const InputValidator> upTo(double maximum) {
    Validation validation;
    validation.minimumValue = 0;
    validation.maximumValue = maximum;
    return std::make_shared<InputValidator>(validation, digitsOrZero);
}

// Counts editingChanged and remembers the text it saw.
class ChangeCounter : public ActionTarget {
public:
    ChangeCounter() {
        declareAction("changed", [this](const std::shared_ptr<UIView>&) { ++changes; });
    }
    int changes = 0;
};

class RefusingDelegate : public UITextFieldDelegate {
public:
    bool shouldChangeCharactersIn(const std::shared_ptr<UITextField>&, NSRange, const std::string& text) override {
        // Records every replacement string it is asked about, in order, and refuses only "7".
        asked.push_back(text);
        return text != "7";
    }
    std::vector<std::string> asked;
};

TEST(InputValidator, AnEditIsRefusedWhenItsValueExceedsTheMaximum) {
    const auto validator = upTo(800);
    struct Case {
        const char* before;
        NSRange range;
        const char* replacement;
        bool allowed;
    };
    // Each case gives the text before the edit, the range replaced, the replacement and the
    // expected answer, all against a bound of 800.
    const std::vector<Case> cases = {
        {"80", {2, 0}, "0", true},        // 800: the bound itself
        {"80", {2, 0}, "1", false},       // 801
        {"800", {3, 0}, "1", false},      // 8001
        {"90", {2, 0}, "0", false},       // 900
        {"900", {0, 3}, "", true},        // emptying is always allowed
        {"", {0, 0}, "x", true},          // not a number: reads as 0
        {"9", {0, 1}, "5", true},         // replacing inside the text
        {"8", {5, 9}, "00", true},        // a range past the end stays inside the text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " + " + c.replacement);
        EXPECT_EQ(validator->validateReplacementString(c.replacement, c.before, c.range), c.allowed);
    }
}

TEST(InputValidator, AWholeTextIsValidWithinBothBounds) {
    Validation validation;
    validation.minimumValue = 10;
    validation.maximumValue = 20;
    const InputValidator validator(validation, digitsOrZero);
    // The empty text passes even though it reads as 0, which is below the minimum of 10.
    EXPECT_TRUE(validator.validateString(""));
    EXPECT_TRUE(validator.validateString("10"));
    EXPECT_TRUE(validator.validateString("20"));
    EXPECT_FALSE(validator.validateString("9"));
    EXPECT_FALSE(validator.validateString("21"));
    // A default-constructed Validation does not reject 123456.
    EXPECT_TRUE(InputValidator(Validation{}, digitsOrZero).validateString("123456"));
}

TEST(InputValidator, TheFieldKeepsItsTextAndSendsNothingForARefusedEdit) {
    auto field = FormTextField::make();
    auto counter = std::make_shared<ChangeCounter>();
    field->addTarget(counter, "changed", UIControlEvents::editingChanged);
    setInputValidator(*field, upTo(800));
    // Typing "8009" makes four edits. "8", "80" and "800" pass and send editingChanged three
    // times; "8009" exceeds 800 and is dropped.
    field->simulateTyping("8009");
    EXPECT_EQ(field->text(), "800");
    EXPECT_EQ(counter->changes, 3);
    EXPECT_TRUE(field->isValid());

    // A new validator replaces the old one; the old bound no longer applies.
    setInputValidator(*field, upTo(10000));
    field->simulateTyping("9");
    // With the bound at 10000, 8009 now passes.
    EXPECT_EQ(field->text(), "8009");
    setInputValidator(*field, nullptr);
    EXPECT_EQ(inputValidator(*field), nullptr);
    // With no validator installed, any digits are accepted.
    field->simulateTyping("99");
    EXPECT_EQ(field->text(), "800999");
}

TEST(InputValidator, TheFieldsOwnDelegateIsStillAsked) {
    auto field = FormTextField::make();
    auto delegate = std::make_shared<RefusingDelegate>();
    field->setDelegate(delegate);
    setInputValidator(*field, upTo(100));
    field->simulateTyping("5709");
    // "7" (57) passes the bound but the delegate refuses it; "9" (509) is refused by the bound
    // before the delegate is asked.
    EXPECT_EQ(field->text(), "50");
    // The delegate receives only the replacement character, not the resulting text.
    EXPECT_EQ(delegate->asked, (std::vector<std::string>{"5", "7", "0"}));
}

TEST(InputValidator, ValidityColoursFollowTheValidator) {
    auto field = FormTextField::make();
    field->setText("900");
    EXPECT_TRUE(field->isValid());
    setInputValidator(*field, upTo(800));
    // Installing a validator re-checks the text already shown, so 900 turns invalid at once.
    EXPECT_FALSE(field->isValid());
    EXPECT_EQ(field->formState(), FormTextField::State::invalid);
}

}  // namespace
