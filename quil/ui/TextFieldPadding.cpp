/*
 * Pads a text field with one spacer view on both sides, either at once or held back until the
 * field has a frame.
 */
#include "quil/ui/TextFieldPadding.h"

#include "platform/uikit/UITextField.h"

#include <memory>

namespace quil {

void TextFieldPadding::setPaddingPoints(UITextField& field, CGFloat padding) {
    auto spacer = std::make_shared<UIView>(CGRect(0, 0, padding, field.frame().height()));
    field.setLeftView(spacer);
    field.setRightView(spacer);
    field.setLeftViewMode(UITextFieldViewMode::always);
}

void TextFieldPadding::realize(UITextField& field) {
    if (!pending_) return;
    const CGFloat padding = *pending_;
    // Cleared before use, so later frames and keys never add the spacer again.
    pending_.reset();
    setPaddingPoints(field, padding);
}

}  // namespace quil
