#pragma once

#include "platform/uikit/Geometry.h"
#include "platform/uikit/UIColor.h"

#include <memory>

namespace quil_platform {

class UIFont;

// How the digit boxes of a VKPinCodeView look. The only kind is `border`: each digit in its own
// bordered box; the box that takes the next digit is "selected", and an error state recolours
// text and borders.
struct VKEntryViewStyle {
    enum class Kind { border };

    Kind kind = Kind::border;
    std::shared_ptr<UIFont> font;
    UIColor textColor = UIColor::black();
    UIColor errorTextColor = UIColor::red();
    CGFloat cornerRadius = 0;
    CGFloat borderWidth = 1;
    UIColor borderColor = UIColor::gray();
    UIColor selectedBorderColor = UIColor::black();
    UIColor errorBorderColor = UIColor::red();
    UIColor backgroundColor = UIColor::white();
    UIColor selectedBackgroundColor = UIColor::white();
};

}  // namespace quil_platform
