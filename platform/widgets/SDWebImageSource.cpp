/*
 * Makes a URL and an optional placeholder into an `InputSource`. `load` shows the placeholder and
 * then starts a web-cache load into the view, reducing the result to either an image or null for
 * the callback. `cancelLoad` passes straight to the shared remote image loader.
 */
#include "platform/widgets/SDWebImageSource.h"

#include "platform/uikit/UIImageView.h"
#include "platform/widgets/UIImageViewWebCache.h"

namespace quil_platform {

SDWebImageSource::SDWebImageSource(URL url, std::shared_ptr<UIImage> placeholder)
    : url_(std::move(url)), placeholder_(std::move(placeholder)) {}

std::shared_ptr<SDWebImageSource> SDWebImageSource::make(std::string_view urlString,
                                                         std::shared_ptr<UIImage> placeholder) {
    auto url = URL::parse(urlString);
    // Text that does not parse as a URL gives no source.
    if (!url) return nullptr;
    return std::make_shared<SDWebImageSource>(std::move(*url), std::move(placeholder));
}

void SDWebImageSource::load(const std::shared_ptr<UIImageView>& imageView, Callback callback) {
    if (!imageView) return;
    // Without a placeholder, the view keeps whatever it showed before.
    if (placeholder_) imageView->setImage(placeholder_);
    sd_setImage(imageView, url_, [callback = std::move(callback)](std::shared_ptr<UIImage> image,
                                                                 std::optional<ImageLoadError> error) {
        // On an error the callback gets null even if an image came with it; an empty callback is
        // skipped.
        if (callback) callback(error ? nullptr : std::move(image));
    });
}

void SDWebImageSource::cancelLoad(UIImageView& imageView) { RemoteImageLoader::cancelLoad(imageView); }

}  // namespace quil_platform
