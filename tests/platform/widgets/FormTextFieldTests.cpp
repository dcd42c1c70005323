/*
 * Tests a text field whose border and background colours follow a form state. That state comes
 * from editing, the enabled flag and an optional input validator. Tests drive editing through
 * simulated begin, typing, delete and end calls, then check both the reported colour and the value
 * pushed to the layer. The last two tests check that fields built by the layout loader or added to
 * a view also track editing.
 */
#include "platform/uikit/LayoutLoader.h"
#include "platform/widgets/FormTextField.h"

#include <gtest/gtest.h>

#include <memory>

using namespace quil_platform;

namespace {

using State = FormTextField::State;

// Distinct colours let each state's border be told apart; enabled and inactive share grey.
constexpr UIColor green = UIColor::rgb255(0, 200, 0);
constexpr UIColor red = UIColor::rgb255(200, 0, 0);
constexpr UIColor blue = UIColor::rgb255(0, 0, 200);
constexpr UIColor grey = UIColor::rgb255(100, 100, 100);

// Accepts only decimal digits; an empty string also passes, since find_first_not_of then finds
// nothing.
std::shared_ptr<FormTextField> digitsField() {
    auto field = FormTextField::make(CGRect(0, 0, 200, 40));
    field->inputValidator = [](const std::string& text) {
        return text.find_first_not_of("0123456789") == std::string::npos;
    };
    field->setValidBorderColor(green);
    field->setInvalidBorderColor(red);
    field->setActiveBorderColor(blue);
    field->setEnabledBorderColor(grey);
    field->setInactiveBorderColor(grey);
    return field;
}

TEST(FormTextField, StatesFollowEditingAndValidation) {
    auto field = digitsField();
    EXPECT_EQ(field->formState(), State::enabled);
    field->simulateBeginEditing();
    EXPECT_EQ(field->formState(), State::active);
    EXPECT_EQ(field->currentBorderColor(), blue);
    EXPECT_EQ(field->layer()->borderColor, blue.cgColor());
    field->simulateEndEditing();
    // Ending an edit of the still empty field gives inactive, not valid, though the digit check
    // would pass an empty string.
    EXPECT_EQ(field->formState(), State::inactive);
    field->simulateTyping("12a");
    field->simulateEndEditing();
    EXPECT_FALSE(field->isValid());
    EXPECT_EQ(field->formState(), State::invalid);
    EXPECT_EQ(field->layer()->borderColor, red.cgColor());
    // Deleting the trailing a leaves 12, which passes the digit check.
    field->simulateDeleteBackward();
    field->simulateEndEditing();
    EXPECT_TRUE(field->isValid());
    EXPECT_EQ(field->formState(), State::valid);
    EXPECT_EQ(field->layer()->borderColor, green.cgColor());
    field->setEnabled(false);
    EXPECT_EQ(field->formState(), State::disabled);
}

TEST(FormTextField, WithoutValidatorEveryTextIsValid) {
    auto field = FormTextField::make();
    // With no validator set, setText alone yields the valid state, with no editing.
    field->setText("anything");
    EXPECT_TRUE(field->isValid());
    EXPECT_EQ(field->formState(), State::valid);
}

TEST(FormTextField, AStateWithoutColourShowsThePlainBackground) {
    auto field = FormTextField::make();
    field->setBackgroundColor(grey);
    field->setActiveBackgroundColor(blue);
    // No background is set for the starting state, so the plain background shows.
    EXPECT_EQ(field->currentBackgroundColor(), grey);
    field->simulateBeginEditing();
    EXPECT_EQ(field->currentBackgroundColor(), blue);
    EXPECT_EQ(field->layer()->backgroundColor, blue.cgColor());
    field->simulateEndEditing();
    EXPECT_EQ(field->currentBackgroundColor(), grey);
}

TEST(FormTextField, CornerRadiusAndBorderWidthReachTheLayer) {
    auto field = FormTextField::make();
    field->setCornerRadius(20);
    field->setBorderWidth(1);
    EXPECT_EQ(field->layer()->cornerRadius, 20);
    EXPECT_EQ(field->layer()->borderWidth, 1);
}

TEST(FormTextField, AFieldMadeByALayoutFileFollowsItsEditing) {
    FormTextField::registerWithLoader();
    // The activeBorderColor attribute must come out equal to blue, and the eight-digit
    // clearButtonColor equal to the clear colour.
    auto root = LayoutLoader::loadFromText(
        R"({"root": {"class": "UIView", "frame": [0, 0, 300, 100], "subviews": [
              {"class": "FormTextField", "frame": [10, 10, 200, 40],
               "attributes": [["cornerRadius", 12], ["activeBorderColor", "#0000C8"], ["clearButtonColor", "#00000000"]]}]}})",
        "FormFieldTest", nullptr);
    auto field = std::dynamic_pointer_cast<FormTextField>(root->subviews().at(0));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->layer()->cornerRadius, 12);
    EXPECT_EQ(field->clearButtonColor(), UIColor::clear());
    field->simulateBeginEditing();
    EXPECT_EQ(field->formState(), State::active);
    EXPECT_EQ(field->layer()->borderColor, blue.cgColor());
    field->simulateEndEditing();
}

TEST(FormTextField, AFieldAddedToAViewFollowsItsEditing) {
    auto field = std::make_shared<FormTextField>();
    auto container = std::make_shared<UIView>();
    container->addSubview(field);
    field->simulateBeginEditing();
    field->simulateEndEditing();
    EXPECT_EQ(field->formState(), State::inactive);
}

}  // namespace
