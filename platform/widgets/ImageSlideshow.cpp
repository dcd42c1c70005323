/*
 * Keeps three pieces of state in step: images_ holds the inputs, items_ has one image view slot
 * per input that stays null while the slide is not shown, and shownSlides_ lists the set slots in
 * ascending order. setImageInputs and setCurrentPage move the window of shown pages, and
 * showSlidesAroundCurrentPage applies it. releaseSlide cancels, removes and nulls each slide
 * outside the window, and showSlide creates, inserts and loads each missing slide inside it.
 * layoutSubviews then places every shown slide relative to the current page. Simulated taps and
 * swipes stand in for touch input.
 */
#include "platform/widgets/ImageSlideshow.h"

#include "platform/uikit/ControlAttributes.h"
#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UITapGestureRecognizer.h"
#include "platform/uikit/UIViewController.h"
#include "platform/widgets/FullScreenSlideshowViewController.h"
#include "platform/widgets/InputSource.h"

#include <algorithm>

namespace quil_platform {

ImageSlideshow::~ImageSlideshow() { releaseSlides(); }

void ImageSlideshow::registerWithLoader() { LayoutLoader::registerClass<ImageSlideshow>("ImageSlideshow"); }

// Each releaseSlide call erases the index it is given, so the loop ends once shownSlides_ is
// empty.
void ImageSlideshow::releaseSlides() {
    while (!shownSlides_.empty()) releaseSlide(shownSlides_.back());
}

void ImageSlideshow::releaseSlide(std::size_t index) {
    auto& item = items_[index];
    // The load is cancelled before its view goes, so no callback writes into a released slide.
    images_[index]->cancelLoad(*item);
    item->removeFromSuperview();
    item.reset();
    std::erase(shownSlides_, index);
}

void ImageSlideshow::setImageInputs(std::vector<std::shared_ptr<InputSource>> inputs, int page) {
    releaseSlides();
    // Null inputs are dropped first, so every page index refers to a real source.
    std::erase(inputs, nullptr);
    images_ = std::move(inputs);
    // numberOfPages reads items_.size(), so the slots must be sized before the page check on the
    // next line.
    items_.assign(images_.size(), nullptr);
    // Example: with 3 inputs, page 5 or -1 becomes 0, and page 2 stays 2.
    currentPage_ = page >= 0 && page < numberOfPages() ? page : 0;
    showSlidesAroundCurrentPage();
    layoutSubviews();
}

void ImageSlideshow::showSlidesAroundCurrentPage() {
    if (images_.empty()) return;
    // Example: with 5 pages, current page 0 gives first 0 and last 1, and current page 3 gives
    // first 2 and last 4. With a single page, first and last are both 0.
    const auto first = static_cast<std::size_t>(std::max(0, currentPage_ - neighbourPages));
    const auto last = static_cast<std::size_t>(std::min(numberOfPages() - 1, currentPage_ + neighbourPages));
    // This is a copy, because releaseSlide erases from shownSlides_ while the loop runs.
    const auto leftBehind = shownSlides_;
    for (const auto index : leftBehind)
        if (index < first || index > last) releaseSlide(index);
    // Only empty slots get a slide, so a slide already in the window keeps its view and its load.
    for (auto index = first; index <= last && index < items_.size(); ++index)
        if (!items_[index]) showSlide(index);
}

void ImageSlideshow::showSlide(std::size_t index) {
    auto item = std::make_shared<UIImageView>();
    item->setContentMode(contentScaleMode_);
    // Example: with shown slides {1, 3} and index 2, the place is position 1, between them.
    const auto place = std::lower_bound(shownSlides_.begin(), shownSlides_.end(), index);
    insertSubview(item, static_cast<std::size_t>(place - shownSlides_.begin()));  // subviews in page order
    shownSlides_.insert(place, index);
    items_[index] = item;
    // The load starts without a callback; the source fills the view itself.
    images_[index]->load(item, nullptr);
}

void ImageSlideshow::setContentScaleMode(UIViewContentMode mode) {
    contentScaleMode_ = mode;
    // Only shown slides have views. Slides created later take contentScaleMode_ in showSlide.
    for (const auto index : shownSlides_) items_[index]->setContentMode(mode);
}

void ImageSlideshow::setCurrentPage(int page, bool /*animated*/) {
    // An out-of-range page returns before any state changes; on an empty slideshow every page is
    // out of range.
    if (page < 0 || page >= numberOfPages()) return;
    currentPage_ = page;
    showSlidesAroundCurrentPage();
    layoutSubviews();
}

void ImageSlideshow::addGestureRecognizer(std::shared_ptr<UITapGestureRecognizer> recognizer) {
    if (recognizer) recognizers_.push_back(std::move(recognizer));
}

std::shared_ptr<FullScreenSlideshowViewController> ImageSlideshow::presentFullScreenController(
    UIViewController& from, const std::function<void()>& completion) {
    auto viewer = std::make_shared<FullScreenSlideshowViewController>();
    // The viewer gets the same sources and the current page, and loads its own slides from them.
    viewer->setInputs(images_, currentPage_);
    from.present(viewer, true, completion);
    return viewer;
}

void ImageSlideshow::simulateTap() {
    if (!canReceiveInput()) return;
    auto self = shared_from_this();  // an action may release the slideshow's last owner
    // The loop iterates a copy, so recognisers added during a tap do not disturb it.
    const auto recognizers = recognizers_;
    for (const auto& recognizer : recognizers) recognizer->recognizeTap(self);
}

void ImageSlideshow::simulateSwipe(bool toNextPage) {
    if (!canReceiveInput()) return;
    // Example: on page 0, a swipe back gives -1 and stops at the check below. On the last page, a
    // swipe on stops the same way.
    const int page = currentPage_ + (toNextPage ? 1 : -1);
    if (page < 0 || page >= numberOfPages()) return;
    setCurrentPage(page, true);
    // Only a swipe reports the new page; setCurrentPage reports nothing.
    if (currentPageChanged) currentPageChanged(page);
}

void ImageSlideshow::layoutSubviews() {
    const CGSize size = bounds().size;
    for (const auto index : shownSlides_) {
        // The index is cast to int first, because size_t minus int would wrap for slides left of
        // the current page. Example: with a width of 320 and current page 2, slide 1 sits at x
        // -320, slide 2 at 0 and slide 3 at 320.
        const auto offset = static_cast<CGFloat>(static_cast<int>(index) - currentPage_);
        items_[index]->setFrame(CGRect(offset * size.width, 0, size.width, size.height));
    }
}

bool ImageSlideshow::setValueForKey(const std::string& key, const LayoutValue& value) {
    if (key == "contentScaleMode") {
        // Aspect fit is passed as the default value for this key.
        setContentScaleMode(ControlAttributes::enumeration(*this, key, value, &contentModeNamed,
                                                           UIViewContentMode::scaleAspectFit));
        return true;
    }
    if (key == "pageIndicatorHidden") {
        setPageIndicatorHidden(ControlAttributes::flag(*this, key, value, false));
        return true;
    }
    // Any other key falls to UIView.
    return UIView::setValueForKey(key, value);
}

}  // namespace quil_platform
