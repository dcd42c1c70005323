#pragma once

#include "platform/uikit/CGImage.h"
#include "platform/uikit/Geometry.h"
#include "platform/uikit/UIColor.h"

#include <memory>
#include <string>

namespace quil_platform {

class Bundle;

enum class UIImageOrientation { up, down, left, right, upMirrored, downMirrored, leftMirrored, rightMirrored };

// An immutable picture: a shared bitmap shown at a scale (pixels per point) and an orientation.
// An image without a bitmap is empty (size zero).
class UIImage {
public:
    // Largest bitmap accepted from data or files, in pixels; bigger ones are refused so that a
    // hostile file cannot exhaust memory.
    static constexpr long long maximumPixelCount = 40'000'000;

    UIImage(std::shared_ptr<const CGImage> bitmap, CGFloat scale, UIImageOrientation orientation,
            std::string name = "");

    // The image `name` of the host's main bundle: "<name>@<scale>x.png", ".jpg", ".jpeg" or without
    // the scale suffix, at the top of the bundle, in its language folder or in its "Images" folder;
    // the main screen's scale is preferred, then 3x, 2x, 1x. A name with one of those extensions
    // is looked up as given. nullptr when there is none or the file is not an image.
    static std::shared_ptr<UIImage> named(const std::string& name);
    static std::shared_ptr<UIImage> named(const std::string& name, const Bundle& bundle);
    // The image encoded in `bytes` (PNG, JPEG, GIF, BMP, ...), scale 1; nullptr for anything else.
    static std::shared_ptr<UIImage> fromData(const std::string& bytes);
    // A rectangle filled with `color`, `size` in points at `scale` (0: the main screen's scale).
    // A size without area gives an empty image.
    static std::shared_ptr<UIImage> filledRect(CGColor color, CGSize size, CGFloat scale);

    // The same bitmap and scale with another orientation.
    std::shared_ptr<UIImage> withOrientation(UIImageOrientation orientation) const;

    // Size in points, as the orientation shows it (left and right orientations swap the sides).
    CGSize size() const;
    CGFloat scale() const { return scale_; }
    UIImageOrientation imageOrientation() const { return orientation_; }
    const std::shared_ptr<const CGImage>& cgImage() const { return bitmap_; }
    bool isEmpty() const { return !bitmap_; }
    // What the image was made from, for debugging ("Logo", "data", "filled rect").
    const std::string& name() const { return name_; }

private:
    std::shared_ptr<const CGImage> bitmap_;
    CGFloat scale_;
    UIImageOrientation orientation_;
    std::string name_;
    CGSize pointSize_;
};

}  // namespace quil_platform
