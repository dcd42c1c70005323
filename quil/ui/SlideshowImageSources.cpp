/*
 * Turns the server's image paths into web image sources and puts them on a slideshow. `sources`
 * keeps one source for each path that `slideAddress` can turn into a URL. `show` hands the sources
 * to the slideshow as input sources and adds a tap recognizer.
 */
#include "quil/ui/SlideshowImageSources.h"

#include "platform/net/URL.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UITapGestureRecognizer.h"
#include "platform/widgets/ImageSlideshow.h"
#include "platform/widgets/InputSource.h"
#include "platform/widgets/SDWebImageSource.h"
#include "quil/ui/ImageShowing.h"

namespace quil {

std::optional<URL> SlideshowImageSources::slideAddress(std::string_view path) {
    const std::string base = ImageShowing::assetBaseURL() + "/";
    // The raw path is tried first, so a path that already holds percent escapes is not encoded
    // again.
    if (auto url = URL::parse(base + std::string(path))) return url;
    return URL::parse(base + ImageShowing::percentEncodeQueryAllowed(path));
}

std::vector<std::shared_ptr<SDWebImageSource>> SlideshowImageSources::sources(const std::vector<std::string>& paths) {
    std::vector<std::shared_ptr<SDWebImageSource>> slides;
    for (const auto& path : paths)
        if (auto url = slideAddress(path)) slides.push_back(std::make_shared<SDWebImageSource>(std::move(*url)));
    return slides;
}

void SlideshowImageSources::show(ImageSlideshow& slideshow, const std::vector<std::shared_ptr<SDWebImageSource>>& slides,
                                 const std::shared_ptr<ActionTarget>& tapTarget, const std::string& tapAction) {
    // Converts to the base `InputSource` pointers that the slideshow takes.
    slideshow.setImageInputs(std::vector<std::shared_ptr<InputSource>>(slides.begin(), slides.end()));
    slideshow.setContentScaleMode(UIViewContentMode::scaleAspectFill);
    slideshow.addGestureRecognizer(std::make_shared<UITapGestureRecognizer>(tapTarget, tapAction));
}

}  // namespace quil
