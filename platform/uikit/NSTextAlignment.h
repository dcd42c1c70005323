#pragma once

#include <optional>
#include <string>

namespace quil_platform {

// How a label or a text field places its text on a line. `natural` follows the text's own
// direction; `justified` stretches every full line.
enum class NSTextAlignment { left, center, right, justified, natural };

inline std::string toString(NSTextAlignment alignment) {
    switch (alignment) {
        case NSTextAlignment::left: return "left";
        case NSTextAlignment::center: return "center";
        case NSTextAlignment::right: return "right";
        case NSTextAlignment::justified: return "justified";
        case NSTextAlignment::natural: return "natural";
    }
    return "natural";
}

// The alignment a layout file names ("left", "center", "right", "justified", "natural").
inline std::optional<NSTextAlignment> textAlignmentNamed(const std::string& name) {
    for (auto a : {NSTextAlignment::left, NSTextAlignment::center, NSTextAlignment::right,
                   NSTextAlignment::justified, NSTextAlignment::natural}) {
        if (toString(a) == name) return a;
    }
    return std::nullopt;
}

}  // namespace quil_platform
