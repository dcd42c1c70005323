/*
 * Builds labels with the default font, dispatches their layout through the object runtime, and
 * applies layout-file keys. Both constructors register the runtime classes, so the send in
 * `layoutSubviews` finds the "UILabel" class. Keys the label does not handle go to `UIView`, then
 * to the runtime setters.
 */
#include "platform/uikit/UILabel.h"

#include "platform/runtime/Runtime.h"
#include "platform/uikit/ControlAttributes.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIKitRuntime.h"

namespace quil_platform {

// Delegates to the frame constructor with an empty rectangle, so registration and the default font
// are set up in one place.
UILabel::UILabel() : UILabel(CGRect()) {}

UILabel::UILabel(CGRect frame) : UIView(frame), font_(UIFont::defaultFont()) { UIKitRuntime::registerClasses(); }

// A null font falls back to the default font, which keeps `font()` non-null.
void UILabel::setFont(std::shared_ptr<UIFont> font) { font_ = font ? std::move(font) : UIFont::defaultFont(); }

void UILabel::layoutSubviews() {
    UIKitRuntime::registerClasses();
    // The send is always to class "UILabel", not `className()`, so a replaced "UILabel"
    // implementation also runs for subclasses.
    Runtime::shared().send<void, UILabel*>("UILabel", "layoutSubviews", this);
}

bool UILabel::setValueForKey(const std::string& key, const LayoutValue& value) {
    if (key == "text") {
        setText(ControlAttributes::text(*this, key, value));
    } else if (key == "textAlignment") {
        setTextAlignment(ControlAttributes::enumeration(*this, key, value, &textAlignmentNamed, NSTextAlignment::natural));
    } else if (key == "font") {
        setFont(ControlAttributes::font(*this, key, value));
    } else if (key == "textColor") {
        setTextColor(ControlAttributes::color(*this, key, value));
    } else if (key == "numberOfLines") {
        setNumberOfLines(ControlAttributes::integer(*this, key, value, 1));
    } else if (key == "enabled" || key == "isEnabled") {
        setEnabled(ControlAttributes::flag(*this, key, value, true));
    } else {
        // The label's own keys are checked first, then `UIView`'s, and last the runtime setters
        // registered for "UILabel" or the view's registered class.
        return UIView::setValueForKey(key, value) || UIKitRuntime::setValueForKey(*this, "UILabel", key, value);
    }
    return true;
}

}  // namespace quil_platform
