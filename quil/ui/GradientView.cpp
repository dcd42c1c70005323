#include "quil/ui/GradientView.h"

#include "platform/uikit/CAGradientLayer.h"
#include "platform/uikit/LayoutLoader.h"
#include "quil/ui/VerticalGradient.h"

namespace quil {

void GradientView::registerWithLoader() { LayoutLoader::registerClass<GradientView>("GradientView"); }

void GradientView::layoutSubviews() {
    UIView::layoutSubviews();
    VerticalGradient::fitToBounds(*this, gradientLayer_, topColor.cgColor(), bottomColor.cgColor(),
                                  gradientCornerRadius);
}

}  // namespace quil
