/*
 * Holds the state every bar item shares: an optional title, a shared image that may be null, an
 * enabled flag that starts true and an integer tag that starts at zero.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace quil_platform {

class UIImage;

// An item shown on a bar: a title and an image.
class UIBarItem {
public:
    virtual ~UIBarItem() = default;

    const std::optional<std::string>& title() const { return title_; }
    void setTitle(std::optional<std::string> title) { title_ = std::move(title); }
    const std::shared_ptr<UIImage>& image() const { return image_; }
    void setImage(std::shared_ptr<UIImage> image) { image_ = std::move(image); }
    // UIBarButtonItem reads this flag before it sends its action.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

private:
    std::optional<std::string> title_;
    std::shared_ptr<UIImage> image_;
    bool enabled_ = true;
    int tag_ = 0;
};

}  // namespace quil_platform
