#pragma once

#include "platform/uikit/UIColor.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil_platform {

// A bitmap as the graphics layer holds it: its size in pixels and either the encoded picture it
// came from or, for images drawn as one filled rectangle, the fill colour. Images made from one
// another share it. Pixels are decoded only when something asks for them, and never more than
// `maximumDecodedBytes` for one bitmap, so showing a picture costs its encoded bytes only.
class CGImage {
public:
    using Pixels = std::vector<std::uint8_t>;

    static constexpr std::size_t maximumDecodedBytes = 64 * 1024 * 1024;

    CGImage(int width, int height, std::optional<CGColor> fillColor = std::nullopt)
        : width_(width), height_(height), fillColor_(fillColor) {}
    // A bitmap of `encoded` (PNG, JPEG, GIF, BMP) whose header gave `width` x `height`.
    CGImage(int width, int height, std::shared_ptr<const std::string> encoded)
        : width_(width), height_(height), encoded_(std::move(encoded)) {}

    int width() const { return width_; }
    int height() const { return height_; }
    const std::optional<CGColor>& fillColor() const { return fillColor_; }
    std::size_t encodedSize() const { return encoded_ ? encoded_->size() : 0; }

    // 8-bit RGBA rows, top first, decoded at the first call and kept; nullptr when the data does
    // not decode or would take more than `maximumDecodedBytes`. Main thread only.
    std::shared_ptr<const Pixels> pixels() const;
    bool isDecoded() const { return pixels_ != nullptr; }

private:
    std::shared_ptr<const Pixels> makePixels() const;

    int width_;
    int height_;
    std::optional<CGColor> fillColor_;
    std::shared_ptr<const std::string> encoded_;
    mutable std::shared_ptr<const Pixels> pixels_;
    mutable bool decodeFailed_ = false;
};

}  // namespace quil_platform
