#pragma once

#include "platform/net/URL.h"
#include "platform/widgets/InputSource.h"

#include <memory>
#include <string_view>

namespace quil_platform {

// A slide loaded from a remote address through the shared remote image loader (cached; a newer
// load into the same view replaces an older one). The view shows the placeholder, if any, while
// the image loads.
class SDWebImageSource : public InputSource {
public:
    explicit SDWebImageSource(URL url, std::shared_ptr<UIImage> placeholder = nullptr);
    // A source for `urlString`; nullptr when the text is not an absolute URL.
    static std::shared_ptr<SDWebImageSource> make(std::string_view urlString,
                                                  std::shared_ptr<UIImage> placeholder = nullptr);

    const URL& url() const { return url_; }
    const std::shared_ptr<UIImage>& placeholder() const { return placeholder_; }

    void load(const std::shared_ptr<UIImageView>& imageView, Callback callback) override;
    void cancelLoad(UIImageView& imageView) override;

private:
    URL url_;
    std::shared_ptr<UIImage> placeholder_;
};

}  // namespace quil_platform
