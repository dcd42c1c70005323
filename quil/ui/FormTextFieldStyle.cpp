/*
 * Styles a FormTextField so it looks the same in every state. Each state's background is white and
 * each state's border colour is field grey.
 */
#include "quil/ui/FormTextFieldStyle.h"

#include "platform/widgets/FormTextField.h"
#include "quil/ui/ToolkitColors.h"

namespace quil {

void textStyle(FormTextField& field) {
    const UIColor white = UIColor::white();
    const UIColor grey = ToolkitColors::fieldGrey;
    field.setClearButtonColor(UIColor(0, 0, 0, 0));
    // masksToBounds stays false so the glow from the zero-offset shadow, drawn outside the bounds,
    // is not clipped.
    field.layer()->masksToBounds = false;
    field.layer()->shadowColor = grey.withAlphaComponent(0.5).cgColor();
    field.layer()->shadowOffset = CGSize{0, 0};
    field.layer()->shadowOpacity = 1;
    field.setBackgroundColor(white);
    field.setValidBackgroundColor(white);
    field.setActiveBackgroundColor(white);
    field.setInactiveBackgroundColor(white);
    field.setEnabledBackgroundColor(white);
    field.setCornerRadius(20);
    field.setTextColor(ToolkitColors::textBlue);
    field.setBorderWidth(1);
    field.setBorderStyle(UITextBorderStyle::none);
    field.setActiveBorderColor(grey);
    field.setInactiveBorderColor(grey);
    field.setValidBorderColor(grey);
    field.setInvalidBorderColor(grey);
    field.setEnabledBorderColor(grey);
    field.setDisabledBorderColor(grey);
}

}  // namespace quil
