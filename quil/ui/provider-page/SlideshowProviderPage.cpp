/*
 * Wires a provider page's slideshow outlet and tap action, and feeds the slideshow its image
 * sources. Each showSlides call appends the sources built from its paths to the held list, then
 * hands the whole list to the slideshow with the page as owner and the tap action's name.
 */
#include "quil/ui/provider-page/SlideshowProviderPage.h"

#include "quil/ui/SlideshowImageSources.h"
#include "quil/ui/ToolkitClasses.h"

#include "platform/widgets/ImageSlideshow.h"
#include "platform/widgets/SDWebImageSource.h"

namespace quil {

namespace {

// The same name is declared as the page's action and given to the slideshow, so a slideshow tap
// reaches didTap.
constexpr const char* tapAction = "didTap";

}  // namespace

SlideshowProviderPage::SlideshowProviderPage(const Description& description, TabBuilders tabs)
    : ProviderPage(description, std::move(tabs)) {
    ToolkitClasses::registerAll();
    declareOutlet("imageSliderView", imageSliderView);
    declareAction(tapAction, [this](const std::shared_ptr<UIView>&) { didTap(); });
}

void SlideshowProviderPage::didTap() {
    if (auto slideshow = imageSliderView.lock()) slideshow->presentFullScreenController(*this);
}

void SlideshowProviderPage::showSlides(const std::vector<std::string>& paths) {
    const auto slides = SlideshowImageSources::sources(paths);
    sliderImgArr.insert(sliderImgArr.end(), slides.begin(), slides.end());
    // When the outlet is gone nothing is shown, but the new sources stay appended for the next
    // call.
    if (auto slideshow = imageSliderView.lock()) SlideshowImageSources::show(*slideshow, sliderImgArr, sharedOwner(), tapAction);
}

}  // namespace quil
