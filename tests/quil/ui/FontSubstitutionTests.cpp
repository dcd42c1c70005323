/*
 * Tests for font substitution. substitutedName keeps a family and picks a face word from the
 * current font's name, or the bare family when it finds none. setSubstituteFontName applies this
 * to labels, text fields and text views and keeps the point size. The fixture writes placeholder
 * font files into a temporary main bundle, so only those names count as installed. A name that is
 * not installed leaves the view on the default font.
 */
#include "TemporaryMainBundle.h"

#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UITextView.h"
#include "quil/ui/AppFontName.h"
#include "quil/ui/FontSubstitution.h"
#include "quil/ui/ToolkitClasses.h"

#include <gtest/gtest.h>

namespace quil {
namespace {

// The italic name is the SemiBold face.
TEST(AppFontName, NamesTheCairoFaces) {
    EXPECT_EQ(AppFontName::regular, "Cairo-Regular");
    EXPECT_EQ(AppFontName::bold, "Cairo-Bold");
    EXPECT_EQ(AppFontName::italic, "Cairo-SemiBold");
}

TEST(FontSubstitution, TheSuffixComesFromTheCurrentFontName) {
    struct Case {
        const char* current;
        const char* result;
    };
    // Bold wins wherever it appears in the name, even in SemiBold or BoldItalicMT. REGULAR matches
    // regardless of case, and Light passes through. A name with no hyphen, or with a face such as
    // Medium that is not matched, gives the bare family.
    const Case cases[] = {
        {"Cairo-Bold", "Cairo-Bold"},
        {"Helvetica-Bold", "Cairo-Bold"},
        {"Cairo-SemiBold", "Cairo-Bold"},
        {"Arial-BoldItalicMT", "Cairo-Bold"},
        {"OpenSans-REGULAR", "Cairo-Regular"},
        {".SFUI-Regular", "Cairo-Regular"},
        {"Roboto-Light", "Cairo-Light"},
        {"Times New Roman", "Cairo"},
        {".SFUI-Medium", "Cairo"},
    };
    for (const auto& c : cases) EXPECT_EQ(FontSubstitution::substitutedName("Cairo", c.current), c.result) << c.current;
}

// Writes Cairo-Bold, Cairo-Regular and Cairo under Fonts/ in the temporary bundle; Cairo-Light is
// not written.
class FontSubstitutionTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Cairo-Bold", "Cairo-Regular", "Cairo"}) bundle_.write(std::string("Fonts/") + name + ".ttf", "font");
    }
    TemporaryMainBundle bundle_;
};

// Each view's face follows its own font: Helvetica-Bold gives Cairo-Bold, the system font gives
// Cairo-Regular, and Times New Roman gives bare Cairo. The size never changes.
TEST_F(FontSubstitutionTest, LabelsTextFieldsAndTextViewsKeepFaceAndSize) {
    UILabel label;
    label.setFont(UIFont::named("Helvetica-Bold", 14));
    setSubstituteFontName(label, "Cairo");
    EXPECT_EQ(substituteFontName(label), "Cairo-Bold");
    EXPECT_EQ(label.font()->pointSize(), 14);

    UITextField field;
    field.setFont(UIFont::systemFont(21));
    setSubstituteFontName(field, "Cairo");
    EXPECT_EQ(substituteFontName(field), "Cairo-Regular");
    EXPECT_EQ(field.font()->pointSize(), 21);

    UITextView text;
    text.setFont(UIFont::named("Times New Roman", 9));
    setSubstituteFontName(text, "Cairo");
    EXPECT_EQ(substituteFontName(text), "Cairo");
    EXPECT_EQ(text.font()->pointSize(), 9);
}

TEST_F(FontSubstitutionTest, AFontThatIsNotInstalledLeavesTheDefaultFont) {
    UILabel label;
    label.setFont(UIFont::named("Helvetica", 30));
    setSubstituteFontName(label, "Cairo");  // "Helvetica" has no face word: "Cairo" is installed
    EXPECT_EQ(substituteFontName(label), "Cairo");
    label.setFont(UIFont::named("Arial-BoldMT", 30));
    // Arial-BoldMT would give Missing-Bold, which no bundle file provides, so the label drops to
    // the default font rather than keeping Arial.
    setSubstituteFontName(label, "Missing");
    EXPECT_EQ(*label.font(), *UIFont::defaultFont());
}

// "font" is listed before "substituteFontName", so the substitution reads the font the layout just
// set; ".SFUI-Bold 11" becomes Cairo-Bold.
TEST_F(FontSubstitutionTest, LayoutFilesSetItByKey) {
    ToolkitClasses::registerAll();
    auto root = LayoutLoader::loadFromText(
        R"({"root": {"class": "UIView", "frame": [0, 0, 375, 200], "subviews": [
             {"class": "UILabel", "frame": [0, 0, 100, 20], "attributes": [["font", "Helvetica-Bold 16"], ["substituteFontName", "Cairo"]]},
             {"class": "UITextField", "frame": [0, 30, 100, 20], "attributes": [["font", "system 12"], ["substituteFontName", "Cairo"]]},
             {"class": "UITextView", "frame": [0, 60, 100, 60], "attributes": [["font", ".SFUI-Bold 11"], ["substituteFontName", "Cairo"]]}]}})",
        "FontTest", nullptr);
    auto label = std::dynamic_pointer_cast<UILabel>(root->subviews().at(0));
    auto field = std::dynamic_pointer_cast<UITextField>(root->subviews().at(1));
    auto text = std::dynamic_pointer_cast<UITextView>(root->subviews().at(2));
    EXPECT_EQ(label->font()->fontName(), "Cairo-Bold");
    EXPECT_EQ(label->font()->pointSize(), 16);
    EXPECT_EQ(field->font()->fontName(), "Cairo-Regular");
    EXPECT_EQ(text->font()->fontName(), "Cairo-Bold");
}

}  // namespace
}  // namespace quil
