/*
 * Produces a bitmap's RGBA pixels on first request, either by decoding the encoded picture or by
 * repeating the fill colour, and caches the result or the failure.
 */
#include "platform/uikit/CGImage.h"

#include "platform/uikit/ImageCodec.h"

#include <algorithm>
#include <cmath>

namespace quil_platform {

namespace {

std::uint8_t channel(double component) {
    // Clamps to 0...1 before scaling, so 0.5 gives lround(127.5) = 128 and out-of-range extended
    // components saturate at 0 or 255.
    return static_cast<std::uint8_t>(std::lround(std::clamp(component, 0.0, 1.0) * 255));
}

}  // namespace

std::shared_ptr<const CGImage::Pixels> CGImage::pixels() const {
    if (!pixels_ && !decodeFailed_) {
        pixels_ = makePixels();
        // A failure is remembered, so later calls return nullptr without decoding again.
        decodeFailed_ = pixels_ == nullptr;
    }
    return pixels_;
}

std::shared_ptr<const CGImage::Pixels> CGImage::makePixels() const {
    if (width_ <= 0 || height_ <= 0) return nullptr;
    const auto bytes = static_cast<unsigned long long>(width_) * static_cast<unsigned long long>(height_) * 4;
    // 4096 x 4096 pixels is exactly the 64 MiB limit and passes; one more column fails.
    if (bytes > maximumDecodedBytes) return nullptr;
    if (encoded_) {
        auto decoded = ImageCodec::decodeRGBA(*encoded_, maximumDecodedBytes);
        if (!decoded || decoded->size() != bytes) return nullptr;
        return std::make_shared<const Pixels>(std::move(*decoded));
    }
    const CGColor color = fillColor_.value_or(CGColor{0, 0, 0, 0});
    const std::uint8_t rgba[] = {channel(color.red), channel(color.green), channel(color.blue), channel(color.alpha)};
    auto filled = std::make_shared<Pixels>(static_cast<std::size_t>(bytes));
    for (std::size_t at = 0; at < filled->size(); at += 4) std::copy(rgba, rgba + 4, filled->begin() + static_cast<long>(at));
    return filled;
}

}  // namespace quil_platform
