#pragma once

#include "platform/uikit/UIView.h"
#include "quil/core/PlatformNames.h"
#include "quil/ui/GradientBacked.h"

#include <string>

namespace quil {

// A view filled with a warm orange vertical gradient (GradientBacked).
class GradientView : public GradientBacked<UIView, GradientView> {
public:
    static constexpr UIColor topColor = UIColor::rgb255(248, 158, 81);
    static constexpr UIColor bottomColor = UIColor::rgb255(255, 176, 109);

    using GradientBacked::GradientBacked;

    std::string className() const override { return "GradientView"; }
    static void registerWithLoader();
};

}  // namespace quil
