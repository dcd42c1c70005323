#include "quil/ui/ButtonDesignable.h"

#include "platform/uikit/CAGradientLayer.h"
#include "platform/uikit/LayoutLoader.h"
#include "quil/ui/VerticalGradient.h"

namespace quil {

void ButtonDesignable::registerWithLoader() { LayoutLoader::registerClass<ButtonDesignable>("ButtonDesignable"); }

const std::shared_ptr<CAGradientLayer>& ButtonDesignable::gradientLayer() {
    if (!gradientLayer_)
        gradientLayer_ = VerticalGradient::insertLayer(*this, topColor.cgColor(), bottomColor.cgColor(),
                                                       gradientCornerRadius);
    return gradientLayer_;
}

void ButtonDesignable::layoutSubviews() {
    UIButton::layoutSubviews();
    gradientLayer()->frame = bounds();
}

}  // namespace quil
