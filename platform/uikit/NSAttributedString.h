#pragma once

#include "platform/uikit/UIColor.h"

#include <optional>
#include <string>

namespace quil_platform {

// A text with the few attributes the screens give it: its own colour and an underline. Buttons
// show one in place of their plain title; a read-more text view ends with one as its link.
struct NSAttributedString {
    std::string string;
    std::optional<UIColor> foregroundColor;
    // 0: none, 1: single.
    int underlineStyle = 0;
    bool operator==(const NSAttributedString&) const = default;
};

}  // namespace quil_platform
