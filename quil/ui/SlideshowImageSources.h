#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quil/core/PlatformNames.h"

namespace quil {

// The slides of a provider page's image slideshow, from the image paths the server sent. A slide's
// address is the asset base URL, one further "/" and the path as sent (so two slashes follow the
// asset host). When that text is not a URL (a path holding a space), the path is percent-encoded with the
// URL-query set of allowed characters and used if it then parses; else the slide is left out and
// the others keep their order.
class SlideshowImageSources {
public:
    static std::vector<std::shared_ptr<SDWebImageSource>> sources(const std::vector<std::string>& paths);
    static std::optional<URL> slideAddress(std::string_view path);
    // Shows `slides` on `slideshow`, filling each slide, and sends `tapAction` to `tapTarget` on a
    // tap (the pages open the full-screen viewer there).
    static void show(ImageSlideshow& slideshow, const std::vector<std::shared_ptr<SDWebImageSource>>& slides,
                     const std::shared_ptr<ActionTarget>& tapTarget, const std::string& tapAction);
};

}  // namespace quil
