/*
 * Implements a multi-line text view whose state is plain fields with defaults: empty text, a
 * 12-point system font, black, natural alignment, and editable. setValueForKey maps layout-file
 * keys onto those setters and passes unknown keys to UIView, then to the runtime.
 */
#include "platform/uikit/UITextView.h"

#include "platform/uikit/ControlAttributes.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIKitRuntime.h"

namespace quil_platform {

namespace {
std::shared_ptr<UIFont> defaultTextViewFont() { return UIFont::systemFont(12); }
}  // namespace

UITextView::UITextView() : UITextView(CGRect()) {}

UITextView::UITextView(CGRect frame) : UIView(frame), font_(defaultTextViewFont()) {}

// A null font restores the 12-point default, so font() is never null.
void UITextView::setFont(std::shared_ptr<UIFont> font) { font_ = font ? std::move(font) : defaultTextViewFont(); }

bool UITextView::setValueForKey(const std::string& key, const LayoutValue& value) {
    if (key == "text") {
        setText(ControlAttributes::text(*this, key, value).value_or(""));
    } else if (key == "font") {
        setFont(ControlAttributes::font(*this, key, value));
    } else if (key == "textColor") {
        setTextColor(ControlAttributes::color(*this, key, value));
    } else if (key == "textAlignment") {
        setTextAlignment(ControlAttributes::enumeration(*this, key, value, &textAlignmentNamed, NSTextAlignment::natural));
    } else if (key == "editable" || key == "isEditable") {
        // Both spellings set the same flag; the trailing true matches the editable default.
        setEditable(ControlAttributes::flag(*this, key, value, true));
    } else {
        // UIView is tried first, so a key both could handle is set by UIView alone.
        return UIView::setValueForKey(key, value) || UIKitRuntime::setValueForKey(*this, "UITextView", key, value);
    }
    return true;
}

}  // namespace quil_platform
