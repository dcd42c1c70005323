#pragma once

#include <algorithm>

namespace quil_platform {

using CGFloat = double;

struct CGPoint {
    CGFloat x = 0;
    CGFloat y = 0;
    bool operator==(const CGPoint&) const = default;
};

struct CGSize {
    CGFloat width = 0;
    CGFloat height = 0;
    bool operator==(const CGSize&) const = default;
};

struct UIEdgeInsets {
    CGFloat top = 0;
    CGFloat left = 0;
    CGFloat bottom = 0;
    CGFloat right = 0;
    bool operator==(const UIEdgeInsets&) const = default;
};

// A rectangle with a non-negative size (as the platform standardises it).
struct CGRect {
    CGPoint origin;
    CGSize size;

    constexpr CGRect() = default;
    constexpr CGRect(CGFloat x, CGFloat y, CGFloat width, CGFloat height)
        : origin{x, y}, size{width, height} {}
    constexpr CGRect(CGPoint o, CGSize s) : origin(o), size(s) {}

    CGFloat width() const { return size.width; }
    CGFloat height() const { return size.height; }
    CGFloat minX() const { return origin.x; }
    CGFloat minY() const { return origin.y; }
    CGFloat maxX() const { return origin.x + size.width; }
    CGFloat maxY() const { return origin.y + size.height; }
    CGFloat midX() const { return origin.x + size.width / 2; }
    CGFloat midY() const { return origin.y + size.height / 2; }
    bool isEmpty() const { return size.width <= 0 || size.height <= 0; }

    // Rectangles that only share an edge do not intersect.
    bool intersects(const CGRect& other) const {
        if (isEmpty() || other.isEmpty()) return false;
        return minX() < other.maxX() && other.minX() < maxX() && minY() < other.maxY() &&
               other.minY() < maxY();
    }
    bool contains(const CGPoint& p) const {
        return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY();
    }
    // Whether `other` lies wholly inside, edges included.
    bool contains(const CGRect& other) const {
        return minX() <= other.minX() && minY() <= other.minY() && maxX() >= other.maxX() && maxY() >= other.maxY();
    }

    bool operator==(const CGRect&) const = default;
};

}  // namespace quil_platform

// Brought into namespace quil here: quil/core/PlatformNames.h lists only what can be declared ahead.
namespace quil {
using quil_platform::CGFloat;
}  // namespace quil
