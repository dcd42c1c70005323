#include "quil/ui/SlideshowImageSources.h"

#include "platform/net/URL.h"
#include "platform/widgets/SDWebImageSource.h"
#include "quil/ui/ImageShowing.h"

namespace quil {

std::optional<URL> SlideshowImageSources::slideAddress(std::string_view path) {
    const std::string base = ImageShowing::assetBaseURL() + "/";
    if (auto url = URL::parse(base + std::string(path))) return url;
    return URL::parse(base + ImageShowing::percentEncodeQueryAllowed(path));
}

std::vector<std::shared_ptr<SDWebImageSource>> SlideshowImageSources::sources(const std::vector<std::string>& paths) {
    std::vector<std::shared_ptr<SDWebImageSource>> slides;
    for (const auto& path : paths)
        if (auto url = slideAddress(path)) slides.push_back(std::make_shared<SDWebImageSource>(std::move(*url)));
    return slides;
}

}  // namespace quil
