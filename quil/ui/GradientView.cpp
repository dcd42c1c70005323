#include "quil/ui/GradientView.h"

#include "platform/uikit/CAGradientLayer.h"
#include "platform/uikit/LayoutLoader.h"
#include "quil/ui/VerticalGradient.h"

namespace quil {

void GradientView::registerWithLoader() { LayoutLoader::registerClass<GradientView>("GradientView"); }

const std::shared_ptr<CAGradientLayer>& GradientView::gradientLayer() {
    if (!gradientLayer_)
        gradientLayer_ = VerticalGradient::insertLayer(*this, topColor.cgColor(), bottomColor.cgColor(),
                                                       gradientCornerRadius);
    return gradientLayer_;
}

void GradientView::layoutSubviews() {
    UIView::layoutSubviews();
    gradientLayer()->frame = bounds();
}

}  // namespace quil
