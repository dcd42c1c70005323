#pragma once

#include "quil/ui/provider-page/ProviderPage.h"

#include <memory>
#include <string>
#include <vector>

namespace quil_platform {
class ImageSlideshow;
class SDWebImageSource;
}  // namespace quil_platform

namespace quil {

// A provider page whose header also shows a slideshow of the provider's images, full screen on a
// tap (the wedding and finishing pages).
class SlideshowProviderPage : public ProviderPage {
public:
    // The slideshow's tap: its images full screen.
    virtual void didTap();

    std::weak_ptr<ImageSlideshow> imageSliderView;
    // The slideshow's sources in the order of their paths, only appended to; a path that forms no
    // address even percent-encoded is left out.
    std::vector<std::shared_ptr<SDWebImageSource>> sliderImgArr;

protected:
    SlideshowProviderPage(const Description& description, TabBuilders tabs);

    // Appends the slides of `paths` and shows every slide so far.
    void showSlides(const std::vector<std::string>& paths);
};

}  // namespace quil
