#pragma once

#include "platform/uikit/UIView.h"

#include <memory>
#include <optional>
#include <string>

namespace quil_platform {

class UIImage;

// How a view fits its content into its bounds.
enum class UIViewContentMode { scaleToFill, scaleAspectFit, scaleAspectFill, center, top, bottom, left, right };

std::string toString(UIViewContentMode mode);
std::optional<UIViewContentMode> contentModeNamed(const std::string& name);

// A view that shows one image.
class UIImageView : public UIView {
public:
    UIImageView() = default;
    explicit UIImageView(CGRect frame) : UIView(frame) {}
    explicit UIImageView(std::shared_ptr<UIImage> image);

    std::string className() const override { return "UIImageView"; }

    const std::shared_ptr<UIImage>& image() const { return image_; }
    void setImage(std::shared_ptr<UIImage> image) { image_ = std::move(image); }
    UIViewContentMode contentMode() const { return contentMode_; }
    void setContentMode(UIViewContentMode mode) { contentMode_ = mode; }

    // Keys: "image" (a named image of the main bundle; a missing one leaves no image),
    // "contentMode"; others through the runtime (see UIKitRuntime).
    bool setValueForKey(const std::string& key, const LayoutValue& value) override;

private:
    std::shared_ptr<UIImage> image_;
    UIViewContentMode contentMode_ = UIViewContentMode::scaleToFill;
};

}  // namespace quil_platform
