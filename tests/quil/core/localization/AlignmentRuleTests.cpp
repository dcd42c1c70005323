/*
 * Tests the layout rule that L102Localizer::DoTheMagic installs on labels, text fields and
 * buttons. On each layoutSubviews, a view tagged zero or below is aligned from the first stored
 * language: right for ar and ar-EG, left for en and fr. Centred views keep their alignment, and so
 * do positive tags. Without the call, or after a second call, nothing is forced.
 */
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITextField.h"
#include "quil/core/localization/L102Localizer.h"
#include "tests/quil/core/localization/LocalizationFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace quil {
namespace {

using Align = NSTextAlignment;
using Content = UIControlContentHorizontalAlignment;

class AlignmentRuleTest : public LocalizationFixture {
protected:
    // The alignment a label and a text field end with after one layout pass.
    static void expectTextAlignment(const std::string& language, int tag, Align before, Align after) {
        // The fixture stores the preferred language list that the rule reads during layout.
        storeLanguages({language});
        auto label = std::make_shared<UILabel>();
        auto field = std::make_shared<UITextField>();
        label->setTag(tag);
        field->setTag(tag);
        label->setTextAlignment(before);
        field->setTextAlignment(before);
        // Alignment changes only inside layoutSubviews, so the check runs after one pass.
        label->layoutSubviews();
        field->layoutSubviews();
        EXPECT_EQ(label->textAlignment(), after) << language << " tag " << tag << " " << toString(before);
        EXPECT_EQ(field->textAlignment(), after) << language << " tag " << tag << " " << toString(before);
    }
};

TEST_F(AlignmentRuleTest, LabelsAndTextFieldsFollowTheLanguageUnlessCentredOrTaggedPositive) {
    L102Localizer::DoTheMagic();
    const struct {
        std::string language;
        int tag;
        Align before;
        Align after;
    } cases[] = {
        {"ar", 0, Align::natural, Align::right},     {"en", 0, Align::natural, Align::left},
        {"ar-EG", -1, Align::left, Align::right},    {"fr", -3, Align::right, Align::left},
        {"ar", 0, Align::justified, Align::right},   {"en", 0, Align::justified, Align::left},
        {"ar", 0, Align::center, Align::center},     {"en", -1, Align::center, Align::center},
        {"ar", 5, Align::natural, Align::natural},   {"ar", 1, Align::left, Align::left},
        {"en", 1, Align::right, Align::right},
    };
    // Natural and justified text become the language's side, and so do an explicit left or right.
    for (const auto& c : cases) expectTextAlignment(c.language, c.tag, c.before, c.after);
}

TEST_F(AlignmentRuleTest, ButtonsPlaceTheirContentOnTheSideOfTheLanguage) {
    L102Localizer::DoTheMagic();
    const struct {
        std::string language;
        int tag;
        Content before;
        Content after;
    } cases[] = {
        {"ar", -1, Content::leading, Content::right}, {"en", -1, Content::leading, Content::left},
        {"ar", 0, Content::fill, Content::right},     {"en", 0, Content::trailing, Content::left},
        {"ar", 0, Content::left, Content::right},     {"en", 0, Content::right, Content::left},
        {"ar", 0, Content::center, Content::center},  {"en", 0, Content::center, Content::center},
        {"ar", 1, Content::leading, Content::leading}, {"en", 7, Content::right, Content::right},
    };
    // Leading, trailing, fill, left and right all become the language's side, centre stays, and a
    // positive tag keeps its value.
    for (const auto& c : cases) {
        storeLanguages({c.language});
        auto button = std::make_shared<UIButton>();
        button->setTag(c.tag);
        button->setContentHorizontalAlignment(c.before);
        button->layoutSubviews();
        EXPECT_EQ(button->contentHorizontalAlignment(), c.after) << c.language << " tag " << c.tag;
    }
}

// The language is read on every pass, so the same label goes from right to left when the stored
// language changes between passes.
TEST_F(AlignmentRuleTest, TheRuleRunsOnEveryPassSoAViewFollowsALanguageChange) {
    L102Localizer::DoTheMagic();
    storeLanguages({"ar"});
    auto label = std::make_shared<UILabel>();
    label->layoutSubviews();
    EXPECT_EQ(label->textAlignment(), Align::right);
    storeLanguages({"en"});
    label->layoutSubviews();
    EXPECT_EQ(label->textAlignment(), Align::left);
}

// The field's own layout must still run: the left view is added as a subview, and then the text is
// aligned.
TEST_F(AlignmentRuleTest, ThePlatformLayoutStillRunsFirst) {
    L102Localizer::DoTheMagic();
    storeLanguages({"ar"});
    // The text field's own layout shows its left view; the rule then aligns the text.
    auto field = std::make_shared<UITextField>(CGRect(0, 0, 200, 40));
    auto leftView = std::make_shared<UIView>(CGRect(0, 0, 20, 20));
    field->setLeftView(leftView);
    field->setLeftViewMode(UITextFieldViewMode::always);
    field->layoutSubviews();
    EXPECT_EQ(leftView->superview(), field);
    EXPECT_EQ(field->textAlignment(), Align::right);
}

// Without DoTheMagic a natural label stays natural. After two calls it stays natural too, and a
// button keeps leading.
TEST_F(AlignmentRuleTest, NoAlignmentIsForcedWithoutTheMagicOrAfterASecondRun) {
    storeLanguages({"ar"});
    expectTextAlignment("ar", 0, Align::natural, Align::natural);
    L102Localizer::DoTheMagic();
    L102Localizer::DoTheMagic();
    expectTextAlignment("ar", 0, Align::natural, Align::natural);
    auto button = std::make_shared<UIButton>();
    button->setContentHorizontalAlignment(Content::leading);
    button->layoutSubviews();
    EXPECT_EQ(button->contentHorizontalAlignment(), Content::leading);
}

}  // namespace
}  // namespace quil
