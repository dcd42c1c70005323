#pragma once

namespace quil_platform {

// A colour as the graphics layer stores it: components in extended sRGB.
struct CGColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;
    bool operator==(const CGColor&) const = default;
};

}  // namespace quil_platform
