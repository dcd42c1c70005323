#pragma once

#include "platform/widgets/RemoteImageLoader.h"

namespace quil_platform {

// The image views' web-image operation: loads `url` into `imageView` through the shared remote
// image loader (see RemoteImageLoader for caching, cancellation and when `completed` runs). No
// placeholder: the view keeps its current image while the load runs.
inline void sd_setImage(const std::shared_ptr<UIImageView>& imageView, const std::optional<URL>& url,
                        RemoteImageLoader::Completion completed) {
    RemoteImageLoader::load(imageView, url, std::move(completed));
}

}  // namespace quil_platform
