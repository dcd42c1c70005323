#include "quil/ui/ButtonDesignable.h"

#include "platform/uikit/CAGradientLayer.h"
#include "platform/uikit/LayoutLoader.h"
#include "quil/ui/VerticalGradient.h"

namespace quil {

void ButtonDesignable::registerWithLoader() { LayoutLoader::registerClass<ButtonDesignable>("ButtonDesignable"); }

void ButtonDesignable::layoutSubviews() {
    UIButton::layoutSubviews();
    VerticalGradient::fitToBounds(*this, gradientLayer_, topColor.cgColor(), bottomColor.cgColor(),
                                  gradientCornerRadius);
}

}  // namespace quil
