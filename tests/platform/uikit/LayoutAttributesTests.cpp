/*
 * Checks how views take layout attributes by key through setValueForKey, and the ControlAttributes
 * helpers that parse font descriptions, hex colours and comma lists. Each view test sets several
 * keys, then reads the same state back through the typed getters, including keys inherited from
 * UIView. A key a class does not know makes setValueForKey return false. A known key given a value
 * of the wrong kind ends the process with a message naming the class, the key and the value, which
 * the death test pins down.
 */
#include "platform/uikit/ControlAttributes.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UISegmentedControl.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UITextView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace quil_platform;

namespace {

TEST(LayoutAttributes, LabelKeys) {
    auto label = std::make_shared<UILabel>();
    EXPECT_TRUE(label->setValueForKey("text", "Hello"));
    EXPECT_TRUE(label->setValueForKey("textAlignment", "justified"));
    EXPECT_TRUE(label->setValueForKey("font", "system 13"));
    // The hex pairs become 0x2B = 43, 0x34 = 52 and 0x71 = 113, as the later expectation shows.
    EXPECT_TRUE(label->setValueForKey("textColor", "#2B3471"));
    // Zero lines is accepted as a value.
    EXPECT_TRUE(label->setValueForKey("numberOfLines", 0));
    EXPECT_TRUE(label->setValueForKey("enabled", false));
    EXPECT_TRUE(label->setValueForKey("tag", 4));  // the view's own keys still work
    EXPECT_EQ(label->text(), "Hello");
    EXPECT_EQ(label->textAlignment(), NSTextAlignment::justified);
    EXPECT_EQ(*label->font(), *UIFont::systemFont(13));
    EXPECT_EQ(label->textColor(), UIColor::rgb255(43, 52, 113));
    EXPECT_EQ(label->numberOfLines(), 0);
    EXPECT_FALSE(label->isEnabled());
    EXPECT_EQ(label->tag(), 4);

    // An empty LayoutValue clears the label's text to nullopt. A text field instead ends up with
    // an empty string.
    EXPECT_TRUE(label->setValueForKey("text", LayoutValue()));
    EXPECT_EQ(label->text(), std::nullopt);
    // Besides hex text, a ready UIColor value is accepted for a colour key.
    EXPECT_TRUE(label->setValueForKey("textColor", UIColor::red()));
    EXPECT_EQ(label->textColor(), UIColor::red());
}

TEST(LayoutAttributes, ButtonKeysPerState) {
    auto button = std::make_shared<UIButton>();
    EXPECT_TRUE(button->setValueForKey("title", "Save"));
    // selectedTitle stores a title for the selected state, and selecting the button makes it the
    // current title while the normal title stays "Save".
    EXPECT_TRUE(button->setValueForKey("selectedTitle", "Saved"));
    // Eight hex digits carry alpha: 0x80 = 128 gives alpha 128/255.
    EXPECT_TRUE(button->setValueForKey("titleColor", "#FF000080"));
    EXPECT_TRUE(button->setValueForKey("contentHorizontalAlignment", "leading"));
    EXPECT_TRUE(button->setValueForKey("font", "boldSystem 18"));
    // An image name that resolves to nothing is still accepted and leaves the normal-state image
    // null.
    EXPECT_TRUE(button->setValueForKey("image", "no-such-image"));
    EXPECT_TRUE(button->setValueForKey("selected", true));
    EXPECT_EQ(button->title(UIControlState::normal), "Save");
    EXPECT_EQ(button->currentTitle(), "Saved");
    EXPECT_EQ(button->titleColor(UIControlState::normal), UIColor::rgb255(255, 0, 0, 128 / 255.0));
    EXPECT_EQ(button->contentHorizontalAlignment(), UIControlContentHorizontalAlignment::leading);
    EXPECT_EQ(*button->titleFont(), *UIFont::boldSystemFont(18));
    EXPECT_EQ(button->image(UIControlState::normal), nullptr);
    // placeholder is not a button key, so setValueForKey returns false instead of stopping.
    EXPECT_FALSE(button->setValueForKey("placeholder", "x"));
}

TEST(LayoutAttributes, TextFieldKeys) {
    auto field = std::make_shared<UITextField>();
    EXPECT_TRUE(field->setValueForKey("text", "0123"));
    EXPECT_TRUE(field->setValueForKey("placeholder", "Phone"));
    EXPECT_TRUE(field->setValueForKey("borderStyle", "roundedRect"));
    EXPECT_TRUE(field->setValueForKey("keyboardType", "phonePad"));
    EXPECT_TRUE(field->setValueForKey("clearButtonMode", "whileEditing"));
    EXPECT_TRUE(field->setValueForKey("textAlignment", "center"));
    EXPECT_TRUE(field->setValueForKey("enabled", false));
    EXPECT_EQ(field->text(), "0123");
    EXPECT_EQ(field->placeholder(), "Phone");
    EXPECT_EQ(field->borderStyle(), UITextBorderStyle::roundedRect);
    EXPECT_EQ(field->keyboardType(), UIKeyboardType::phonePad);
    EXPECT_EQ(field->clearButtonMode(), UITextFieldViewMode::whileEditing);
    EXPECT_EQ(field->textAlignment(), NSTextAlignment::center);
    EXPECT_FALSE(field->isEnabled());
    EXPECT_TRUE(field->setValueForKey("text", LayoutValue()));
    EXPECT_EQ(field->text(), "");
}

TEST(LayoutAttributes, SegmentedControlKeys) {
    auto control = std::make_shared<UISegmentedControl>();
    // The list is split on commas only, with no trimming, which is why the second title keeps its
    // leading space.
    EXPECT_TRUE(control->setValueForKey("segments", "tab.one, tab.two"));
    // The index is applied after the segments exist.
    EXPECT_TRUE(control->setValueForKey("selectedSegmentIndex", 1));
    ASSERT_EQ(control->numberOfSegments(), 2);
    EXPECT_EQ(control->titleForSegment(0), "tab.one");
    EXPECT_EQ(control->titleForSegment(1), " tab.two");  // blanks are kept
    EXPECT_EQ(control->selectedSegmentIndex(), 1);
    EXPECT_TRUE(control->setValueForKey("segments", "only"));
    EXPECT_EQ(control->numberOfSegments(), 1);
    // Replacing the segments clears the selection, even though the old index 1 would now be out of
    // range anyway.
    EXPECT_EQ(control->selectedSegmentIndex(), UISegmentedControl::noSegment);
}

TEST(LayoutAttributes, TextViewKeys) {
    auto view = std::make_shared<UITextView>();
    EXPECT_TRUE(view->setValueForKey("text", "About"));
    EXPECT_TRUE(view->setValueForKey("editable", false));
    EXPECT_TRUE(view->setValueForKey("textAlignment", "right"));
    EXPECT_EQ(view->text(), "About");
    EXPECT_FALSE(view->isEditable());
    EXPECT_EQ(view->textAlignment(), NSTextAlignment::right);
}

TEST(LayoutAttributes, FontDescriptions) {
    EXPECT_EQ(*ControlAttributes::fontFromDescription("system 17"), *UIFont::systemFont(17));
    // A font the host does not install falls back to the system font of that size.
    EXPECT_EQ(*ControlAttributes::fontFromDescription("NotInstalled-Bold 14"), *UIFont::systemFont(14));
    // Everything before the last space is the name, so names with spaces work, and fractional
    // sizes are allowed.
    EXPECT_EQ(*ControlAttributes::fontFromDescription("Times New Roman 11.5"), *UIFont::named("Times New Roman", 11.5));
    // Each case is rejected with null: an empty string, a size without a name, a name without a
    // size, a negative size, a non-number, a size with a unit, or an empty name before the size.
    for (const char* bad : {"", "17", "system", "system -3", "system big", "system 12pt", " 12"})
        EXPECT_EQ(ControlAttributes::fontFromDescription(bad), nullptr) << bad;
}

TEST(LayoutAttributes, HexColours) {
    EXPECT_EQ(ControlAttributes::colorFromHex("#FFFFFF"), UIColor::white());
    EXPECT_EQ(ControlAttributes::colorFromHex("#00000000"), UIColor::clear());
    EXPECT_EQ(ControlAttributes::colorFromHex("#2b3471"), UIColor::rgb255(43, 52, 113));
    // Only "#" followed by exactly 6 or 8 hex digits is accepted, so short forms, a missing "#",
    // non-hex digits and 7 or 9 digits give nullopt.
    for (const char* bad : {"", "#FFF", "FFFFFF", "#GGGGGG", "#FFFFFF0", "#FFFFFFFFF"})
        EXPECT_EQ(ControlAttributes::colorFromHex(bad), std::nullopt) << bad;
}

TEST(LayoutAttributes, CommaSeparatedKeepsEveryPiece) {
    using Pieces = std::vector<std::string>;
    // An empty string gives no pieces, but empty pieces between or after commas are kept. For
    // example, "a,,b," gives four pieces.
    EXPECT_EQ(ControlAttributes::commaSeparated(""), Pieces{});
    EXPECT_EQ(ControlAttributes::commaSeparated("a"), Pieces{"a"});
    EXPECT_EQ(ControlAttributes::commaSeparated("a,,b,"), (Pieces{"a", "", "b", ""}));
}

TEST(LayoutAttributesDeathTest, AValueOfTheWrongKindStopsWithTheClassAndKey) {
    auto label = std::make_shared<UILabel>();
    // EXPECT_DEATH runs each call in a child process and matches the given pattern against what
    // that child writes to stderr.
    EXPECT_DEATH(label->setValueForKey("textAlignment", "middle"), "UILabel: attribute \"textAlignment\" does not accept \"middle\"");
    EXPECT_DEATH(label->setValueForKey("textColor", "red"), "UILabel: attribute \"textColor\"");
    EXPECT_DEATH(label->setValueForKey("font", "Cairo"), "attribute \"font\"");
    auto field = std::make_shared<UITextField>();
    // A number given for a text key also stops the process, and the message prints the number as
    // written.
    EXPECT_DEATH(field->setValueForKey("text", 3), "UITextField: attribute \"text\" does not accept 3");
}

}  // namespace
