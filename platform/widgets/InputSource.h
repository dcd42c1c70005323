#pragma once

#include <functional>
#include <memory>

namespace quil_platform {

class UIImage;
class UIImageView;

// Where a slide of an image slideshow gets its image from.
class InputSource {
public:
    using Callback = std::function<void(std::shared_ptr<UIImage> image)>;

    virtual ~InputSource() = default;

    // Loads the image into `imageView`; `callback` gets it, or nullptr when the load failed.
    virtual void load(const std::shared_ptr<UIImageView>& imageView, Callback callback) = 0;
    // Stops a load into `imageView` that has not ended; its callback then never runs.
    virtual void cancelLoad(UIImageView& imageView) = 0;
};

}  // namespace quil_platform
