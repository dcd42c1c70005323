/*
 * Implements an activity indicator whose visibility follows two flags, animating and
 * hides-when-stopped. Starting shows the view, and stopping hides it when the flag is set. Setting
 * the flag while stopped hides or shows the view at once. Layout-file keys go through the same
 * setters. The style sets the starting frame size, 37 by 37 for the large styles and 20 by 20
 * otherwise, but only in the style constructor.
 */
#include "platform/uikit/UIActivityIndicatorView.h"

#include "platform/uikit/LayoutLoader.h"

namespace quil_platform {

namespace {
// An unknown name gives no style; setValueForKey then falls back to medium.
std::optional<UIActivityIndicatorViewStyle> styleNamed(const std::string& name) {
    if (name == "whiteLarge") return UIActivityIndicatorViewStyle::whiteLarge;
    if (name == "white") return UIActivityIndicatorViewStyle::white;
    if (name == "gray") return UIActivityIndicatorViewStyle::gray;
    if (name == "medium") return UIActivityIndicatorViewStyle::medium;
    if (name == "large") return UIActivityIndicatorViewStyle::large;
    return std::nullopt;
}

CGSize naturalSize(UIActivityIndicatorViewStyle style) {
    const bool large = style == UIActivityIndicatorViewStyle::whiteLarge || style == UIActivityIndicatorViewStyle::large;
    return large ? CGSize{37, 37} : CGSize{20, 20};
}
}  // namespace

// Delegates with medium, so a view made by the layout loader starts at 20 by 20 at the origin
// until the file sets its frame.
UIActivityIndicatorView::UIActivityIndicatorView() : UIActivityIndicatorView(UIActivityIndicatorViewStyle::medium) {}

UIActivityIndicatorView::UIActivityIndicatorView(UIActivityIndicatorViewStyle style)
    : UIView(CGRect(CGPoint(), naturalSize(style))), style_(style) {
    applyStoppedVisibility();
}

// Here the style keeps its member default, and the given frame is used as is.
UIActivityIndicatorView::UIActivityIndicatorView(CGRect frame) : UIView(frame) { applyStoppedVisibility(); }

void UIActivityIndicatorView::registerWithLoader() {
    LayoutLoader::registerClass<UIActivityIndicatorView>("UIActivityIndicatorView");
}

void UIActivityIndicatorView::startAnimating() {
    animating_ = true;
    // Shows the view only when it hides when stopped; otherwise its hidden state is left as it
    // was.
    if (hidesWhenStopped_) setHidden(false);
}

void UIActivityIndicatorView::stopAnimating() {
    animating_ = false;
    applyStoppedVisibility();
}

void UIActivityIndicatorView::setHidesWhenStopped(bool hides) {
    hidesWhenStopped_ = hides;
    // While the indicator is animating, it stays visible even when hiding is turned on; a later
    // stopAnimating hides it.
    if (!animating_) setHidden(hides);
}

void UIActivityIndicatorView::applyStoppedVisibility() {
    // Never unhides: a stopped indicator that does not hide keeps whatever hidden state it had.
    if (hidesWhenStopped_ && !animating_) setHidden(true);
}

bool UIActivityIndicatorView::setValueForKey(const std::string& key, const LayoutValue& value) {
    if (key == "style") {
        // A style set through the file does not resize the frame; a missing or unknown name resets
        // the style to medium.
        style_ = styleNamed(value.asString().value_or("")).value_or(UIActivityIndicatorViewStyle::medium);
    } else if (key == "color") {
        color_ = value.asColor();
    } else if (key == "hidesWhenStopped") {
        // A value that is neither Boolean nor number turns hiding back on.
        setHidesWhenStopped(value.asBool().value_or(true));
    } else if (key == "animating" || key == "isAnimating") {
        // Null and values that are neither Boolean nor number count as false and stop the
        // indicator.
        if (value.asBool().value_or(false)) {
            startAnimating();
        } else {
            stopAnimating();
        }
    } else {
        // Other keys go to UIView, and its result is returned unchanged.
        return UIView::setValueForKey(key, value);
    }
    return true;
}

}  // namespace quil_platform
