/*
 * Tests the maxLength attribute on UITextField: reading and setting the limit, and the truncation
 * that runs on typing and pasting. Limits count characters, not bytes, so a combining sequence or
 * a modified emoji counts once. A new limit is enforced only at the next edit, and programmatic
 * setText is never cut. The limit can also come from a layout file once ToolkitClasses are
 * registered.
 */
#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UITextField.h"
#include "quil/ui/MaxLength.h"
#include "quil/ui/ToolkitClasses.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quil {
namespace {

// "e" followed by a combining acute accent: one character, three bytes.
const std::string accentedE = "e\xCC\x81";

std::shared_ptr<UITextField> makeField() { return std::make_shared<UITextField>(CGRect(0, 0, 200, 40)); }

TEST(MaxLength, AFieldWithoutLimitReadsThreeAndIsNotTruncated) {
    auto field = makeField();
    // A field with no limit set reads back 3, yet that value is not enforced, as the untruncated
    // text shows.
    EXPECT_EQ(maxLength(*field), 3);
    field->simulateTyping("abcdefgh");
    EXPECT_EQ(field->text(), "abcdefgh");
}

TEST(MaxLength, TruncatesToTheFirstCharactersAtEachChange) {
    struct Case {
        const char* name;
        int limit;
        std::string typed;
        bool paste;
        std::string expected;
    };
    const std::string sixAccented = accentedE + accentedE + accentedE + accentedE + accentedE + accentedE;
    // For a limit of 2, the emoji case keeps the emoji with its modifier as one character plus
    // "a". Zero and negative limits empty the field, and a negative value is still read back as
    // given.
    const Case cases[] = {
        {"typing eight letters", 5, "abcdefgh", false, "abcde"},
        {"pasting eight letters", 5, "abcdefgh", true, "abcde"},
        {"combining sequences count as one character", 5, sixAccented, true,
         accentedE + accentedE + accentedE + accentedE + accentedE},
        {"emoji with a modifier", 2, "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD" "ab", true, "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD" "a"},
        {"already short enough", 5, "abc", false, "abc"},
        {"zero empties", 0, "abc", false, ""},
        {"a negative limit empties like zero", -4, "abc", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto field = makeField();
        setMaxLength(*field, c.limit);
        EXPECT_EQ(maxLength(*field), c.limit);
        if (c.paste)
            field->simulatePaste(c.typed);
        else
            field->simulateTyping(c.typed);
        EXPECT_EQ(field->text(), c.expected);
    }
}

TEST(MaxLength, ANewLimitAppliesAtTheNextChangeNotAtOnce) {
    auto field = makeField();
    setMaxLength(*field, 5);
    field->simulateTyping("abcde");
    // Setting the same limit twice checks that the editing-changed action is registered once, not
    // once per call.
    setMaxLength(*field, 2);
    setMaxLength(*field, 2);
    // Lowering the limit leaves the existing text as it is until the next change.
    EXPECT_EQ(field->text(), "abcde");
    field->simulateTyping("f");
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(field->actions(field->allTargets().front(), UIControlEvents::editingChanged).size(), 1u)
        << "assigning again keeps one registration";
}

TEST(MaxLength, SettersDoNotTruncate) {
    auto field = makeField();
    setMaxLength(*field, 2);
    field->setText("abcdef");
    EXPECT_EQ(field->text(), "abcdef");
}

TEST(MaxLength, ALayoutFileSetsTheLimit) {
    // Registration lets the layout loader resolve the toolkit class names used in the text.
    ToolkitClasses::registerAll();
    auto root = LayoutLoader::loadFromText(
        R"({"root": {"class": "UIView", "frame": [0, 0, 375, 100], "subviews": [
             {"class": "UITextField", "frame": [0, 0, 200, 40], "attributes": [["maxLength", 4]]},
             {"class": "TextFieldDesignable", "frame": [0, 50, 200, 40], "attributes": [["maxLength", 1]]}]}})",
        "MaxLengthTest", nullptr);
    auto plain = std::dynamic_pointer_cast<UITextField>(root->subviews().at(0));
    auto styled = std::dynamic_pointer_cast<UITextField>(root->subviews().at(1));
    EXPECT_EQ(maxLength(*plain), 4);
    EXPECT_EQ(maxLength(*styled), 1);
    plain->simulateTyping("123456");
    EXPECT_EQ(plain->text(), "1234");
}

}  // namespace
}  // namespace quil
