#pragma once

namespace quil_platform {

// Which parts of a view's frame take up a change of its superview's size (the platform's
// autoresizing mask). Combine with `|`; `none` keeps the frame as it is.
enum class UIViewAutoresizing {
    none = 0,
    flexibleLeftMargin = 1 << 0,
    flexibleWidth = 1 << 1,
    flexibleRightMargin = 1 << 2,
    flexibleTopMargin = 1 << 3,
    flexibleHeight = 1 << 4,
    flexibleBottomMargin = 1 << 5,
};

constexpr UIViewAutoresizing operator|(UIViewAutoresizing a, UIViewAutoresizing b) {
    return static_cast<UIViewAutoresizing>(static_cast<int>(a) | static_cast<int>(b));
}

// Whether `mask` holds every part of `parts`.
constexpr bool contains(UIViewAutoresizing mask, UIViewAutoresizing parts) {
    return (static_cast<int>(mask) & static_cast<int>(parts)) == static_cast<int>(parts);
}

}  // namespace quil_platform
