#pragma once

#include "platform/uikit/UIView.h"
#include "quil/core/PlatformNames.h"

#include <memory>
#include <string>

namespace quil_platform {
class CAGradientLayer;
}  // namespace quil_platform

namespace quil {

// A view filled with a warm orange vertical gradient, corner radius 18. The gradient layer is
// made at the first layout and follows the bounds at every layout.
class GradientView : public UIView {
public:
    static constexpr UIColor topColor = UIColor::rgb255(248, 158, 81);
    static constexpr UIColor bottomColor = UIColor::rgb255(255, 176, 109);
    static constexpr CGFloat gradientCornerRadius = 18;

    GradientView() = default;
    explicit GradientView(CGRect frame) : UIView(frame) {}

    std::string className() const override { return "GradientView"; }
    static void registerWithLoader();

    void layoutSubviews() override;

private:
    std::shared_ptr<CAGradientLayer> gradientLayer_;
};

}  // namespace quil
