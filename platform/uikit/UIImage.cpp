/*
 * Builds images from bundle resources, raw bytes and solid colours, and works out their size in
 * points. A bundle lookup in `named` tries each scale suffix, folder and extension in turn and
 * hands every candidate to `loadResource`, which reads the bytes and takes the scale from an "@Nx"
 * suffix on the file's stem. `imageFromBytes` then reads only the header and refuses anything
 * above `maximumPixelCount`. The constructor derives the point size from the pixel size and scale,
 * and `filledRect` and `withOrientation` overwrite it afterwards with their own value.
 */
#include "platform/uikit/UIImage.h"

#include "platform/foundation/Bundle.h"
#include "platform/uikit/ImageCodec.h"
#include "platform/uikit/UIScreen.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace quil_platform {

namespace {
// Only the header is read: the encoded bytes are kept and decoded when pixels are needed.
std::shared_ptr<UIImage> imageFromBytes(std::string bytes, CGFloat scale, std::string name) {
    // The pixel cap goes to the probe, so unreadable or oversized bytes return nullptr before any
    // bitmap is made.
    auto info = ImageCodec::probe(bytes, UIImage::maximumPixelCount);
    if (!info) return nullptr;
    auto encoded = std::make_shared<const std::string>(std::move(bytes));
    auto bitmap = std::make_shared<CGImage>(info->width, info->height, std::move(encoded));
    return std::make_shared<UIImage>(std::move(bitmap), scale, UIImageOrientation::up, std::move(name));
}

// "Logo@2x" -> 2; 1 without a scale suffix.
CGFloat scaleOfFileStem(const std::string& stem) {
    const auto at = stem.rfind('@');
    // The stem must end in exactly '@', one character and 'x': in "Logo@2x" the '@' is at 4 and
    // the size is 7 = 4 + 3, so it passes. "Logo@10x" fails and counts as scale 1.
    if (at == std::string::npos || stem.size() != at + 3 || stem.back() != 'x') return 1;
    const char digit = stem[at + 1];
    return digit >= '1' && digit <= '9' ? digit - '0' : 1;
}

std::vector<std::string> scaleSuffixes() {
    // A 2.0 screen gives "@2x", "@3x", then "@2x" again is skipped, and the empty suffix is added
    // last. A 1.0 screen skips scale 1, giving "@3x", "@2x", "".
    const int screenScale = static_cast<int>(std::lround(UIScreen::main().scale()));
    std::vector<std::string> suffixes;
    for (int scale : {screenScale, 3, 2}) {
        const std::string suffix = "@" + std::to_string(scale) + "x";
        if (scale > 1 && std::find(suffixes.begin(), suffixes.end(), suffix) == suffixes.end())
            suffixes.push_back(suffix);
    }
    // The empty suffix comes last, so the unsuffixed file is the final fallback.
    suffixes.emplace_back();
    return suffixes;
}

bool isImageExtension(const std::string& extension) {
    return extension == "png" || extension == "jpg" || extension == "jpeg";
}

std::shared_ptr<UIImage> loadResource(const Bundle& bundle, const std::string& stem, const std::string& type,
                                      const std::string& name) {
    auto bytes = bundle.contents(stem, type);
    if (!bytes) return nullptr;
    // Only the last path component is read for the scale, so an '@' in a folder name does not
    // change it.
    const auto slash = stem.rfind('/');
    return imageFromBytes(std::move(*bytes), scaleOfFileStem(slash == std::string::npos ? stem : stem.substr(slash + 1)),
                          name);
}
}  // namespace

UIImage::UIImage(std::shared_ptr<const CGImage> bitmap, CGFloat scale, UIImageOrientation orientation,
                 std::string name)
    : bitmap_(std::move(bitmap)), scale_(scale > 0 ? scale : 1), orientation_(orientation), name_(std::move(name)) {
    // 200x100 pixels at scale 2 give 100x50 points; without a bitmap the point size stays at its
    // default.
    if (bitmap_) pointSize_ = CGSize{bitmap_->width() / scale_, bitmap_->height() / scale_};
}

std::shared_ptr<UIImage> UIImage::named(const std::string& name) {
    auto bundle = Bundle::main();
    return bundle ? named(name, *bundle) : nullptr;
}

std::shared_ptr<UIImage> UIImage::named(const std::string& name, const Bundle& bundle) {
    if (name.empty()) return nullptr;
    const auto dot = name.rfind('.');
    // Because of `dot > 0`, a bare ".png" is searched as a plain name. Other extensions such as
    // "logo.gif" also fall through to the suffix search with the whole name as the stem.
    if (dot != std::string::npos && dot > 0 && isImageExtension(name.substr(dot + 1))) {
        // A name with an explicit extension gets no suffix added, but a "@2x" already in the name
        // still sets the scale.
        for (const std::string folder : {"", "Images/"})
            if (auto image = loadResource(bundle, folder + name.substr(0, dot), name.substr(dot + 1), name))
                return image;
        return nullptr;
    }
    // The suffix is the outermost loop, so an "Images/…@3x" file wins over an unsuffixed file at
    // the top.
    for (const auto& suffix : scaleSuffixes())
        for (const std::string folder : {"", "Images/"})
            for (const char* type : {"png", "jpg", "jpeg"})
                if (auto image = loadResource(bundle, folder + name + suffix, type, name)) return image;
    return nullptr;
}

std::shared_ptr<UIImage> UIImage::fromData(const std::string& bytes) { return imageFromBytes(bytes, 1, "data"); }

std::shared_ptr<UIImage> UIImage::filledRect(CGColor color, CGSize size, CGFloat scale) {
    if (scale <= 0) scale = UIScreen::main().scale();
    // `!(x > 0)` also catches NaN sides.
    if (!(size.width > 0) || !(size.height > 0))
        return std::make_shared<UIImage>(nullptr, scale, UIImageOrientation::up, "filled rect");
    // Pixel sides are rounded up: 10.3 points at scale 3 is 30.9, which becomes 31 pixels.
    const double width = std::ceil(size.width * scale);
    const double height = std::ceil(size.height * scale);
    // The product is computed in double so that huge sizes cannot overflow an integer before the
    // comparison.
    if (width * height > static_cast<double>(maximumPixelCount))
        return std::make_shared<UIImage>(nullptr, scale, UIImageOrientation::up, "filled rect");
    auto image = std::make_shared<UIImage>(
        std::make_shared<CGImage>(static_cast<int>(width), static_cast<int>(height), color), scale,
        UIImageOrientation::up, "filled rect");
    // The point size is set to the exact request (10.3), not the rounded pixel size over the scale
    // (31 / 3 ≈ 10.33).
    image->pointSize_ = size;
    return image;
}

std::shared_ptr<UIImage> UIImage::withOrientation(UIImageOrientation orientation) const {
    auto image = std::make_shared<UIImage>(bitmap_, scale_, orientation, name_);
    // The stored point size is copied rather than recomputed, so a filled rectangle keeps its
    // exact size.
    image->pointSize_ = pointSize_;
    return image;
}

CGSize UIImage::size() const {
    switch (orientation_) {
        case UIImageOrientation::left:
        case UIImageOrientation::right:
        case UIImageOrientation::leftMirrored:
        case UIImageOrientation::rightMirrored:
            // A quarter-turn orientation swaps width and height.
            return CGSize{pointSize_.height, pointSize_.width};
        default:
            return pointSize_;
    }
}

}  // namespace quil_platform
