#pragma once

#include "platform/uikit/Geometry.h"

namespace quil_platform {

// The device's screen: 375 x 812 points at scale 3 unless a test or host sets otherwise.
class UIScreen {
public:
    static UIScreen& main();

    CGFloat scale() const { return scale_; }
    void setScale(CGFloat scale) { scale_ = scale > 0 ? scale : 1; }
    CGRect bounds() const { return bounds_; }
    void setBounds(CGRect bounds) { bounds_ = bounds; }

private:
    UIScreen() = default;

    CGFloat scale_ = 3;
    CGRect bounds_{0, 0, 375, 812};
};

}  // namespace quil_platform
