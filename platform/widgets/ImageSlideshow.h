#pragma once

#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UIView.h"

#include <functional>
#include <memory>
#include <vector>

namespace quil_platform {

class FullScreenSlideshowViewController;
class InputSource;
class UITapGestureRecognizer;
class UIViewController;

// A row of slides, one page each, from image inputs (the ImageSlideshow carousel), laid side by
// side one bounds-width apart. Only the page shown and its neighbours have an image view and a
// load; a page change loads the new neighbours and cancels and releases the slides left behind, so
// requests and memory stay bounded by what is visible however many inputs a reply lists. A page
// indicator under the slides shows the current page; it hides itself for fewer than two pages.
// A simulated swipe changes the page and reports it; code that sets the page reports nothing.
class ImageSlideshow : public UIView {
public:
    ImageSlideshow() = default;
    explicit ImageSlideshow(CGRect frame) : UIView(frame) {}
    ~ImageSlideshow() override;

    std::string className() const override { return "ImageSlideshow"; }
    static void registerWithLoader();

    // Pages on each side of the current one that are loaded ahead.
    static constexpr int neighbourPages = 1;

    // Replaces the slides (cancelling the loads of the old ones) and shows `page` (the first page
    // when there is no such page). Null inputs are left out.
    void setImageInputs(std::vector<std::shared_ptr<InputSource>> inputs, int page = 0);
    const std::vector<std::shared_ptr<InputSource>>& images() const { return images_; }
    // One entry per slide, in input order: the image view of the page shown and of its
    // neighbours, null for every other slide.
    const std::vector<std::shared_ptr<UIImageView>>& slideshowItems() const { return items_; }

    // How every slide fits its image; aspect fit by default.
    UIViewContentMode contentScaleMode() const { return contentScaleMode_; }
    void setContentScaleMode(UIViewContentMode mode);

    int currentPage() const { return currentPage_; }
    int numberOfPages() const { return static_cast<int>(items_.size()); }
    // A page outside the slides changes nothing.
    void setCurrentPage(int page, bool animated);
    // Reports the page a simulated swipe moved to.
    std::function<void(int page)> currentPageChanged;

    bool isPageIndicatorHidden() const { return pageIndicatorHidden_; }
    void setPageIndicatorHidden(bool hidden) { pageIndicatorHidden_ = hidden; }
    // Whether the page indicator shows: not hidden and at least two pages.
    bool showsPageIndicator() const { return !pageIndicatorHidden_ && numberOfPages() > 1; }

    void addGestureRecognizer(std::shared_ptr<UITapGestureRecognizer> recognizer);
    const std::vector<std::shared_ptr<UITapGestureRecognizer>>& gestureRecognizers() const { return recognizers_; }

    // Presents the slides full screen from `from`, at the current page; the presenter holds the
    // viewer until it is dismissed (its close button, or the presenter's dismiss).
    std::shared_ptr<FullScreenSlideshowViewController> presentFullScreenController(
        UIViewController& from, const std::function<void()>& completion = nullptr);

    // A person taps the slides: every tap recogniser fires. Nothing when the view takes no input.
    void simulateTap();
    // A person swipes one page on (towards the next slide) or back. Nothing past either end.
    void simulateSwipe(bool toNextPage);

    void layoutSubviews() override;

    // Keys: "contentScaleMode" (a content mode name), "pageIndicatorHidden"; UIView's keys.
    bool setValueForKey(const std::string& key, const LayoutValue& value) override;

private:
    void releaseSlides();
    void releaseSlide(std::size_t index);
    // Gives the current page and its neighbours an image view and a load; releases the others.
    void showSlidesAroundCurrentPage();
    void showSlide(std::size_t index);

    std::vector<std::shared_ptr<InputSource>> images_;
    std::vector<std::shared_ptr<UIImageView>> items_;
    std::vector<std::size_t> shownSlides_;  // the indices whose item is set, ascending
    std::vector<std::shared_ptr<UITapGestureRecognizer>> recognizers_;
    UIViewContentMode contentScaleMode_ = UIViewContentMode::scaleAspectFit;
    int currentPage_ = 0;
    bool pageIndicatorHidden_ = false;
};

}  // namespace quil_platform
