#pragma once

#include "platform/uikit/UIViewController.h"

#include <memory>
#include <vector>

namespace quil_platform {

class ImageSlideshow;
class InputSource;
class UIButton;

// The full-screen viewer of an image slideshow: the same slides, aspect fit over the whole screen,
// from the page that was shown, and a close button that dismisses it.
class FullScreenSlideshowViewController : public UIViewController {
public:
    FullScreenSlideshowViewController();

    std::string ownerClassName() const override { return "FullScreenSlideshowViewController"; }

    // The slides to show and the page to start at; before or after the view loads.
    void setInputs(std::vector<std::shared_ptr<InputSource>> inputs, int initialPage);
    const std::vector<std::shared_ptr<InputSource>>& inputs() const { return inputs_; }

    // Created with the view.
    const std::shared_ptr<ImageSlideshow>& slideshow() const { return slideshow_; }
    const std::shared_ptr<UIButton>& closeButton() const { return closeButton_; }

    void viewDidLoad() override;

private:
    void showInputs();

    std::vector<std::shared_ptr<InputSource>> inputs_;
    int initialPage_ = 0;
    std::shared_ptr<ImageSlideshow> slideshow_;
    std::shared_ptr<UIButton> closeButton_;
};

}  // namespace quil_platform
