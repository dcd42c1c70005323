#pragma once

#include "platform/uikit/UIColor.h"

#include <optional>

namespace quil_platform {

// A bitmap as the graphics layer holds it: its size in pixels and, for images drawn as one
// filled rectangle, the fill colour. Images made from one another share it.
class CGImage {
public:
    CGImage(int width, int height, std::optional<CGColor> fillColor = std::nullopt)
        : width_(width), height_(height), fillColor_(fillColor) {}

    int width() const { return width_; }
    int height() const { return height_; }
    const std::optional<CGColor>& fillColor() const { return fillColor_; }

private:
    int width_;
    int height_;
    std::optional<CGColor> fillColor_;
};

}  // namespace quil_platform
