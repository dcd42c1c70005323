/*
 * Lists the modal presentation styles with the platform's raw numbers and converts them to and
 * from ints and names. `hidesPresenter` tells which styles cover the presenter entirely.
 */
#pragma once

#include <optional>
#include <string>

namespace quil_platform {

// How a presented view controller covers its presenter; raw values as the platform numbers them.
enum class UIModalPresentationStyle {
    fullScreen = 0,
    pageSheet = 1,
    formSheet = 2,
    currentContext = 3,
    custom = 4,
    overFullScreen = 5,
    overCurrentContext = 6,
    popover = 7,
    none = -1,
    automatic = -2,
};

inline int rawValue(UIModalPresentationStyle style) { return static_cast<int>(style); }

inline std::optional<UIModalPresentationStyle> modalPresentationStyleFromRaw(int raw) {
    // From -2 through 7, every int is a declared value, so any accepted number maps to an
    // enumerator: 5 gives `overFullScreen`, and 8 gives nullopt.
    if (raw < -2 || raw > 7) return std::nullopt;
    return static_cast<UIModalPresentationStyle>(raw);
}

inline std::string toString(UIModalPresentationStyle style) {
    switch (style) {
        case UIModalPresentationStyle::fullScreen: return "fullScreen";
        case UIModalPresentationStyle::pageSheet: return "pageSheet";
        case UIModalPresentationStyle::formSheet: return "formSheet";
        case UIModalPresentationStyle::currentContext: return "currentContext";
        case UIModalPresentationStyle::custom: return "custom";
        case UIModalPresentationStyle::overFullScreen: return "overFullScreen";
        case UIModalPresentationStyle::overCurrentContext: return "overCurrentContext";
        case UIModalPresentationStyle::popover: return "popover";
        case UIModalPresentationStyle::none: return "none";
        case UIModalPresentationStyle::automatic: return "automatic";
    }
    // Reached only for a value cast from outside the declared range.
    return "automatic";
}

// Whether the presented controller hides its presenter entirely, so the presenter disappears.
inline bool hidesPresenter(UIModalPresentationStyle style) {
    // The "over" styles, sheets and popovers leave the presenter visible; only `fullScreen` and
    // `currentContext` return true.
    return style == UIModalPresentationStyle::fullScreen || style == UIModalPresentationStyle::currentContext;
}

}  // namespace quil_platform
