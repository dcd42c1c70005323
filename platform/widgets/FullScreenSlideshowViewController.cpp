/*
 * Builds the full-screen viewer when its view loads: a black root holding an aspect-fit
 * ImageSlideshow the size of the root's bounds, and a close button at the top left whose
 * touch-up-inside runs the "close" action, which dismisses the controller. Inputs given with
 * setInputs are kept in inputs_ and handed to the slideshow once it exists.
 */
#include "platform/widgets/FullScreenSlideshowViewController.h"

#include "platform/uikit/UIButton.h"
#include "platform/widgets/ImageSlideshow.h"
#include "platform/widgets/InputSource.h"

namespace quil_platform {

namespace {

// The close button is a 44-point square, inset 16 points from the root's top and left edges.
constexpr CGFloat closeButtonSize = 44;
constexpr CGFloat closeButtonMargin = 16;

}  // namespace

FullScreenSlideshowViewController::FullScreenSlideshowViewController() {
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
    declareAction("close", [this](const std::shared_ptr<UIView>&) { dismiss(true); });
}

void FullScreenSlideshowViewController::setInputs(std::vector<std::shared_ptr<InputSource>> inputs,
                                                  int initialPage) {
    inputs_ = std::move(inputs);
    initialPage_ = initialPage;
    // Before viewDidLoad there is no slideshow, so the inputs wait until viewDidLoad shows them.
    if (slideshow_) showInputs();
}

void FullScreenSlideshowViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    const auto& root = view();
    root->setBackgroundColor(UIColor::black());
    slideshow_ = std::make_shared<ImageSlideshow>(root->bounds());
    slideshow_->setContentScaleMode(UIViewContentMode::scaleAspectFit);
    root->addSubview(slideshow_);
    closeButton_ = std::make_shared<UIButton>(
        CGRect(closeButtonMargin, closeButtonMargin, closeButtonSize, closeButtonSize));
    closeButton_->setTitle("Close", UIControlState::normal);
    // The target is the controller, so the tap runs the "close" action declared in the
    // constructor.
    closeButton_->addTarget(shared_from_this(), "close", UIControlEvents::touchUpInside);
    root->addSubview(closeButton_);
    showInputs();
}

void FullScreenSlideshowViewController::showInputs() {
    slideshow_->setImageInputs(inputs_, initialPage_);
}

}  // namespace quil_platform
