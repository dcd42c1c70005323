/*
 * Draws the two-colour gradient behind GradientViewDesignable and lets layout files set its
 * colours through the keys shadowColor2 and borderColor2, which are tried before UIView's own
 * keys.
 */
#include "quil/ui/GradientViewDesignable.h"

#include "platform/uikit/CAGradientLayer.h"
#include "platform/uikit/LayoutLoader.h"
#include "quil/ui/SecondColorKeys.h"
#include "quil/ui/VerticalGradient.h"

namespace quil {

void GradientViewDesignable::registerWithLoader() {
    LayoutLoader::registerClass<GradientViewDesignable>("GradientViewDesignable");
}

void GradientViewDesignable::layoutSubviews() {
    // The base layout runs first, so the gradient is fitted to the bounds this pass settles on.
    UIView::layoutSubviews();
    VerticalGradient::fitToBounds(*this, gradientLayer_, gradientFirstColor_, gradientSecondColor_,
                                  gradientCornerRadius);
}

std::optional<UIColor> GradientViewDesignable::shadowColor2() const {
    if (!layer()->shadowColor) return std::nullopt;
    return UIColor(*layer()->shadowColor);
}

void GradientViewDesignable::setShadowColor2(std::optional<UIColor> color) {
    // A colour goes to the gradient's top colour and not to the layer's shadow, which is why the
    // getter can read back a different colour.
    if (color)
        gradientFirstColor_ = color->cgColor();
    else
        layer()->shadowColor.reset();
}

std::optional<UIColor> GradientViewDesignable::borderColor2() const {
    if (!layer()->borderColor) return std::nullopt;
    return UIColor(*layer()->borderColor);
}

void GradientViewDesignable::setBorderColor2(std::optional<UIColor> color) {
    if (color)
        gradientSecondColor_ = color->cgColor();
    else
        layer()->borderColor.reset();
}

bool GradientViewDesignable::setValueForKey(const std::string& key, const LayoutValue& value) {
    // setSecondColorForKey answering true means it handled the key; only otherwise does UIView see
    // it.
    return setSecondColorForKey(*this, key, value) || UIView::setValueForKey(key, value);
}

}  // namespace quil
