/*
 * A view whose layer style comes from layout keys. Each stored-property setter records its value,
 * then calls `setView`, which copies the five numeric properties onto the layer together. The
 * second-colour accessors bypass the stored fields and read and write the layer's own colours
 * through optional wrappers.
 */
#include "quil/ui/ViewDesignable.h"

#include "platform/uikit/ControlAttributes.h"
#include "platform/uikit/LayoutLoader.h"
#include "quil/ui/DesignableValues.h"
#include "quil/ui/SecondColorKeys.h"

namespace quil {

namespace {

// Bridges the layer's optional `CGColor` to the optional `UIColor` of the second-colour
// properties; none stays none.
std::optional<UIColor> wrapped(const std::optional<CGColor>& color) {
    if (!color) return std::nullopt;
    return UIColor(*color);
}

std::optional<CGColor> unwrapped(const std::optional<UIColor>& color) {
    if (!color) return std::nullopt;
    return color->cgColor();
}

}  // namespace

void ViewDesignable::registerWithLoader() { LayoutLoader::registerClass<ViewDesignable>("ViewDesignable"); }

void ViewDesignable::setCornerRadius(float value) {
    cornerRadius_ = value;
    setView();
}

void ViewDesignable::setBorderWith(CGFloat value) {
    borderWith_ = value;
    setView();
}

void ViewDesignable::setShadowOpacity(float value) {
    shadowOpacity_ = value;
    setView();
}

void ViewDesignable::setShadowRadius(float value) {
    shadowRadius_ = value;
    setView();
}

void ViewDesignable::setShadowOffset(CGSize value) {
    shadowOffset_ = value;
    setView();
}

void ViewDesignable::setShadowColor(CGColor value) {
    shadowColor_ = value;
    setView();
}

void ViewDesignable::setBorderColor(CGColor value) {
    borderColor_ = value;
    setView();
}

std::optional<UIColor> ViewDesignable::shadowColor2() const { return wrapped(layer()->shadowColor); }

// None clears the layer's colour. Nothing is stored on the view, and `setView` never touches
// colours, so this value stays.
void ViewDesignable::setShadowColor2(std::optional<UIColor> color) { layer()->shadowColor = unwrapped(color); }

std::optional<UIColor> ViewDesignable::borderColor2() const { return wrapped(layer()->borderColor); }

void ViewDesignable::setBorderColor2(std::optional<UIColor> color) { layer()->borderColor = unwrapped(color); }

// All five values are copied together, so any setter also applies the defaults of the others.
// Example: after cornerRadius 8 alone, the layer gets radius 8, a zero offset, opacity 1, border 0
// and shadow radius 10.
void ViewDesignable::setView() {
    CALayer& target = *layer();
    // The float fields widen to `CGFloat`.
    target.cornerRadius = static_cast<CGFloat>(cornerRadius_);
    target.shadowOffset = shadowOffset_;
    target.shadowOpacity = shadowOpacity_;
    target.borderWidth = borderWith_;
    target.shadowRadius = static_cast<CGFloat>(shadowRadius_);
}

bool ViewDesignable::setValueForKey(const std::string& key, const LayoutValue& value) {
    if (key == "cornerRadius") {
        // `cornerRadius`, `shadowOpacity` and `shadowRadius` are float fields, so the number read
        // is narrowed.
        setCornerRadius(static_cast<float>(DesignableValues::number(*this, key, value, 0)));
    } else if (key == "borderWith") {
        setBorderWith(DesignableValues::number(*this, key, value, 0));
    } else if (key == "shadowOpacity") {
        setShadowOpacity(static_cast<float>(DesignableValues::number(*this, key, value, 0)));
    } else if (key == "shadowRadius") {
        setShadowRadius(static_cast<float>(DesignableValues::number(*this, key, value, 0)));
    } else if (key == "shadowOffset") {
        setShadowOffset(DesignableValues::size(*this, key, value, CGSize{}));
    } else if (key == "shadowColor") {
        // A value that is not a colour stores clear; either way the stored colour never reaches
        // the layer.
        setShadowColor(ControlAttributes::color(*this, key, value).value_or(UIColor::clear()).cgColor());
    } else if (key == "borderColor") {
        setBorderColor(ControlAttributes::color(*this, key, value).value_or(UIColor::clear()).cgColor());
    } else {
        // The two layer-colour keys are tried first; any other key goes to `UIView`, and its
        // answer is returned.
        return setSecondColorForKey(*this, key, value) || UIView::setValueForKey(key, value);
    }
    return true;
}

}  // namespace quil
