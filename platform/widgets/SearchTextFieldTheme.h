#pragma once

#include "platform/uikit/Geometry.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"

#include <memory>

namespace quil_platform {

// How a SearchTextField draws its suggestion list: row height, list background, row text.
struct SearchTextFieldTheme {
    CGFloat cellHeight = 30;
    UIColor bgColor = UIColor(0.98, 0.98, 0.98, 0.9);
    UIColor fontColor = UIColor::black();
    std::shared_ptr<UIFont> font = UIFont::systemFont(12);

    // Dark text on a light list (the default).
    static SearchTextFieldTheme lightTheme() { return SearchTextFieldTheme{}; }
    // Light text on a dark list.
    static SearchTextFieldTheme darkTheme() {
        SearchTextFieldTheme theme;
        theme.bgColor = UIColor(0.2, 0.2, 0.2, 0.9);
        theme.fontColor = UIColor::white();
        return theme;
    }
};

}  // namespace quil_platform
