/*
 * Maps content modes to and from their names, and applies layout-file keys to image views.
 * `setValueForKey` handles "image" and "contentMode" itself and passes every other key first to
 * `UIView`, then to the runtime setters if `UIView` declines it.
 */
#include "platform/uikit/UIImageView.h"

#include "platform/uikit/ControlAttributes.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIKitRuntime.h"

namespace quil_platform {

namespace {
// This table is what `contentModeNamed` searches, so a new mode must be added here as well as to
// `toString`, or it cannot be parsed.
constexpr UIViewContentMode allModes[] = {UIViewContentMode::scaleToFill, UIViewContentMode::scaleAspectFit,
                                          UIViewContentMode::scaleAspectFill, UIViewContentMode::center,
                                          UIViewContentMode::top, UIViewContentMode::bottom,
                                          UIViewContentMode::left, UIViewContentMode::right};
}  // namespace

std::string toString(UIViewContentMode mode) {
    switch (mode) {
        case UIViewContentMode::scaleToFill: return "scaleToFill";
        case UIViewContentMode::scaleAspectFit: return "scaleAspectFit";
        case UIViewContentMode::scaleAspectFill: return "scaleAspectFill";
        case UIViewContentMode::center: return "center";
        case UIViewContentMode::top: return "top";
        case UIViewContentMode::bottom: return "bottom";
        case UIViewContentMode::left: return "left";
        case UIViewContentMode::right: return "right";
    }
    // Reached only for a value outside the declared enumerators.
    return "scaleToFill";
}

std::optional<UIViewContentMode> contentModeNamed(const std::string& name) {
    // The match is exact and case-sensitive; an unknown name gives nullopt.
    for (auto mode : allModes)
        if (toString(mode) == name) return mode;
    return std::nullopt;
}

UIImageView::UIImageView(std::shared_ptr<UIImage> image) : image_(std::move(image)) {
    // The frame starts at the origin with the image's oriented size; without an image the default
    // frame stays.
    if (image_) setFrame(CGRect(CGPoint{}, image_->size()));
}

bool UIImageView::setValueForKey(const std::string& key, const LayoutValue& value) {
    if (key == "image") {
        auto name = ControlAttributes::text(*this, key, value);
        // Missing text or an unresolved name sets nullptr, which clears any earlier image.
        setImage(name ? UIImage::named(*name) : nullptr);
    } else if (key == "contentMode") {
        // `scaleToFill` is the fallback value handed to `ControlAttributes::enumeration`.
        setContentMode(ControlAttributes::enumeration(*this, key, value, &contentModeNamed,
                                                      UIViewContentMode::scaleToFill));
    } else {
        // The runtime is asked only when `UIView` declines the key; false means neither side knew
        // it.
        return UIView::setValueForKey(key, value) || UIKitRuntime::setValueForKey(*this, "UIImageView", key, value);
    }
    return true;
}

}  // namespace quil_platform
