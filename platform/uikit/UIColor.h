/*
 * A constexpr value type for a colour: four doubles stored as given, with no clamping, so extended
 * values outside 0...1 survive. It converts both ways with CGColor component by component, and
 * equality compares all four components exactly. Default construction gives all zeros, the same
 * components as clear().
 */
#pragma once

#include "platform/uikit/CGColor.h"

namespace quil_platform {

// A colour: red, green, blue and alpha in extended sRGB (0...1 for ordinary colours).
class UIColor {
public:
    constexpr UIColor() = default;
    constexpr UIColor(double red, double green, double blue, double alpha)
        : red_(red), green_(green), blue_(blue), alpha_(alpha) {}
    constexpr explicit UIColor(const CGColor& c) : UIColor(c.red, c.green, c.blue, c.alpha) {}

    // Components on the 0-255 scale, as designers give them.
    static constexpr UIColor rgb255(double red, double green, double blue, double alpha = 1) {
        // Only red, green and blue are scaled, while alpha stays on 0...1: rgb255(255, 0, 0)
        // equals red(), with alpha 1.
        return UIColor(red / 255.0, green / 255.0, blue / 255.0, alpha);
    }
    static constexpr UIColor white() { return UIColor(1, 1, 1, 1); }
    static constexpr UIColor black() { return UIColor(0, 0, 0, 1); }
    static constexpr UIColor gray() { return UIColor(0.5, 0.5, 0.5, 1); }
    static constexpr UIColor red() { return UIColor(1, 0, 0, 1); }
    static constexpr UIColor clear() { return UIColor(0, 0, 0, 0); }

    constexpr double redComponent() const { return red_; }
    constexpr double greenComponent() const { return green_; }
    constexpr double blueComponent() const { return blue_; }
    constexpr double alphaComponent() const { return alpha_; }
    constexpr CGColor cgColor() const { return CGColor{red_, green_, blue_, alpha_}; }
    // Replaces alpha alone; the colour components are kept as they are, not premultiplied.
    constexpr UIColor withAlphaComponent(double alpha) const { return UIColor(red_, green_, blue_, alpha); }

    bool operator==(const UIColor&) const = default;

private:
    double red_ = 0;
    double green_ = 0;
    double blue_ = 0;
    double alpha_ = 0;
};

}  // namespace quil_platform
