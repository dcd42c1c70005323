/*
 * Tests the padding spacers and layer styling of the toolkit's three text field classes. loadField
 * builds a one-field layout as JSON text and loads it, so these fields take the same path as
 * layout files, and fields made in code differ in several checks. Padding is a left-view spacer,
 * and the right view points to the same view but stays hidden, so only the left edge is inset.
 */
#include "platform/uikit/LayoutLoader.h"
#include "quil/core/MessageValues.h"
#include "quil/ui/DropDownTFDesignable.h"
#include "quil/ui/OLDTextFieldDesignable.h"
#include "quil/ui/TextFieldDesignable.h"
#include "quil/ui/ToolkitClasses.h"
#include "quil/ui/ToolkitColors.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quil {
namespace {

std::shared_ptr<UITextField> loadField(const std::string& className, const std::string& attributes) {
    // Without registration, the loader cannot resolve the toolkit class names.
    ToolkitClasses::registerAll();
    auto root = LayoutLoader::loadFromText(
        R"({"root": {"class": "UIView", "frame": [0, 0, 375, 100], "subviews": [{"class": ")" + className +
            R"(", "frame": [20, 20, 300, 48], "attributes": [)" + attributes + "]}]}}",
        className + "Test", nullptr);
    // Laying out sets the frames that the spacer height checks rely on.
    root->layoutIfNeeded();
    // Null when the loaded view is not a UITextField.
    return std::dynamic_pointer_cast<UITextField>(root->subviews().at(0));
}

// The width of the left spacer, or nothing when the field shows none.
std::optional<CGFloat> spacerWidth(UITextField& field) {
    // A left view that is not always shown counts as no spacer.
    if (!field.leftView() || field.leftViewMode() != UITextFieldViewMode::always) return std::nullopt;
    return field.leftView()->frame().width();
}

TEST(StyledTextFields, PaddingSpacers) {
    struct Case {
        const char* className;
        const char* attributes;
        std::optional<CGFloat> width;
    };
    // Loaded fields get paddingTxt when no padding attribute is given, and an explicit 0 still
    // gives a zero-width spacer; every case has a width, which the text-rect check dereferences.
    const Case cases[] = {
        {"TextFieldDesignable", "", paddingTxt},
        {"TextFieldDesignable", R"(["padding", 0])", 0},
        {"TextFieldDesignable", R"(["padding", 24])", 24},
        {"OLDTextFieldDesignable", "", paddingTxt},
        {"OLDTextFieldDesignable", R"(["padding", 8])", 8},
        {"DropDownTFDesignable", "", paddingTxt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.className) + " " + c.attributes);
        auto field = loadField(c.className, c.attributes);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(spacerWidth(*field), c.width);
        EXPECT_EQ(field->leftView()->frame().height(), 48) << "as high as the field";
        EXPECT_EQ(field->rightView(), field->leftView());
        EXPECT_FALSE(field->isRightViewVisible()) << "the text is inset on the left edge only";
        EXPECT_EQ(field->textRect().minX(), *c.width);
    }
}

TEST(StyledTextFields, FieldsMadeInCodeHaveASpacerOnlyWhereSaid) {
    TextFieldDesignable plain(CGRect(0, 0, 200, 40));
    OLDTextFieldDesignable old(CGRect(0, 0, 200, 40));
    DropDownTFDesignable dropDown(CGRect(0, 0, 200, 40));
    // Made in code, the first two have no spacer until setPadding, while DropDownTFDesignable gets
    // one at once, as high as its frame.
    EXPECT_EQ(spacerWidth(plain), std::nullopt);
    EXPECT_EQ(spacerWidth(old), std::nullopt);
    EXPECT_EQ(spacerWidth(dropDown), paddingTxt);
    EXPECT_EQ(dropDown.leftView()->frame().height(), 40);
    plain.setPadding(12);
    old.setPadding(12);
    EXPECT_EQ(spacerWidth(plain), 12);
    EXPECT_EQ(spacerWidth(old), 12);
}

TEST(TextFieldDesignable, TheFieldLookIsWhiteBlueRoundedWithAGreyGlow) {
    TextFieldDesignable field;
    // A fresh layer supplies the default shadow radius, which the field keeps.
    const CALayer defaults;
    EXPECT_EQ(field.backgroundColor(), UIColor::white());
    EXPECT_EQ(field.textColor(), ToolkitColors::textBlue);
    EXPECT_EQ(field.layer()->cornerRadius, 13);
    EXPECT_EQ(field.layer()->shadowColor, ToolkitColors::fieldGrey.cgColor());
    EXPECT_EQ(field.layer()->shadowOffset, (CGSize{0, 0}));
    EXPECT_EQ(field.layer()->shadowOpacity, 1);
    EXPECT_EQ(field.layer()->shadowRadius, defaults.shadowRadius);
    EXPECT_FALSE(field.layer()->masksToBounds);
    EXPECT_EQ(field.borderStyle(), UITextBorderStyle::none);
    // This switches the shadow to plain gray and replaces the corner radius.
    field.addShadowToTextField(4);
    EXPECT_EQ(field.layer()->shadowColor, UIColor::gray().cgColor());
    EXPECT_EQ(field.layer()->cornerRadius, 4);
}

TEST(OLDTextFieldDesignable, ALoadedFieldTurnsBlueWhileEdited) {
    auto field = std::dynamic_pointer_cast<OLDTextFieldDesignable>(loadField("OLDTextFieldDesignable", ""));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->layer()->borderColor, ToolkitColors::faintBorderGrey.cgColor());
    EXPECT_EQ(field->layer()->borderWidth, 1);
    EXPECT_EQ(field->layer()->cornerRadius, 20);
    EXPECT_TRUE(field->layer()->masksToBounds);
    // A loaded field turns its border and shadow editingBlue while editing.
    field->simulateBeginEditing();
    EXPECT_EQ(field->layer()->borderColor, ToolkitColors::editingBlue.cgColor());
    EXPECT_EQ(field->layer()->shadowColor, ToolkitColors::editingBlue.cgColor());
    EXPECT_EQ(field->layer()->shadowOpacity, 1);
    // Mid-edit, changing the radius brings back the resting grey border even though editing goes
    // on.
    field->setCornerRadius(6);
    EXPECT_EQ(field->layer()->borderColor, ToolkitColors::faintBorderGrey.cgColor()) << "setup() runs again";
    EXPECT_EQ(field->layer()->cornerRadius, 6);
    // Ending editing restores the grey border, hides the shadow and sets the radius back to 20, so
    // the 6 set above does not last.
    field->simulateEndEditing();
    EXPECT_EQ(field->layer()->borderColor, ToolkitColors::faintBorderGrey.cgColor());
    EXPECT_EQ(field->layer()->shadowColor, UIColor::clear().cgColor());
    EXPECT_EQ(field->layer()->shadowOpacity, 0);
    EXPECT_EQ(field->layer()->cornerRadius, 20);
}

TEST(OLDTextFieldDesignable, AFieldMadeInCodeKeepsItsLookWhileEdited) {
    auto field = std::make_shared<OLDTextFieldDesignable>(CGRect(0, 0, 200, 40));
    auto container = std::make_shared<UIView>();
    // The field sits in a container before editing; unlike a loaded field, its border stays grey
    // while it is edited.
    container->addSubview(field);
    field->simulateBeginEditing();
    EXPECT_TRUE(field->isEditing());
    EXPECT_EQ(field->layer()->borderColor, ToolkitColors::faintBorderGrey.cgColor());
    field->simulateEndEditing();
}

TEST(DropDownTFDesignable, IsRoundedAndClipped) {
    DropDownTFDesignable field;
    EXPECT_EQ(field.layer()->cornerRadius, 10);
    EXPECT_TRUE(field.layer()->masksToBounds);
}

}  // namespace
}  // namespace quil
