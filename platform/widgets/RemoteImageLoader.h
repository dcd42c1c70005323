#pragma once

#include "platform/net/URL.h"
#include "platform/widgets/ImageLoadError.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

namespace quil_platform {

class UIImage;
class UIImageView;

// Loads images over HTTP into image views, on a session of its own: cancelling the API requests
// does not stop image loads, and neither does leaving a screen.
//
// - A load fails on a missing URL, a transport error, an HTTP status outside 200-399 or a body
//   that is not an image. On success the view shows the image; on failure it keeps what it showed.
// - The completion always runs later as a task on the main run loop, never inside `load`, at most
//   once. A newer load on the same view cancels the older one, whose completion then never runs;
//   so does `cancelLoad`. A view released before its load ends gets no completion.
// - Images are cached in memory by URL (least recently used ones go first beyond `cacheCostLimit`
//   bytes, counting each image's encoded data and the pixels it may decode); a cached image still
//   arrives through the run loop.
class RemoteImageLoader {
public:
    using Completion = std::function<void(std::shared_ptr<UIImage> image, std::optional<ImageLoadError> error)>;

    static constexpr std::size_t cacheCostLimit = 64 * 1024 * 1024;
    static constexpr std::chrono::milliseconds defaultTimeout{15000};

    static void load(const std::shared_ptr<UIImageView>& imageView, const std::optional<URL>& url,
                     Completion completion);
    static void cancelLoad(UIImageView& imageView);

    // Loads started whose completion has not run and that were not cancelled.
    static std::size_t loadsInFlight();

    static std::shared_ptr<UIImage> cachedImage(const URL& url);
    static void clearCache();
    // The time-out without progress of later loads.
    static void setTimeout(std::chrono::milliseconds timeout);

private:
    class Engine;
    static Engine& engine();
};

}  // namespace quil_platform
