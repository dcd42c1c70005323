#include "platform/widgets/ImageSlideshow.h"

#include "platform/uikit/ControlAttributes.h"
#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UITapGestureRecognizer.h"
#include "platform/uikit/UIViewController.h"
#include "platform/widgets/FullScreenSlideshowViewController.h"
#include "platform/widgets/InputSource.h"

#include <algorithm>

namespace quil_platform {

ImageSlideshow::~ImageSlideshow() { cancelLoads(); }

void ImageSlideshow::registerWithLoader() { LayoutLoader::registerClass<ImageSlideshow>("ImageSlideshow"); }

void ImageSlideshow::cancelLoads() {
    for (std::size_t i = 0; i < items_.size(); ++i) images_[i]->cancelLoad(*items_[i]);
}

void ImageSlideshow::setImageInputs(std::vector<std::shared_ptr<InputSource>> inputs) {
    cancelLoads();
    for (const auto& item : items_) item->removeFromSuperview();
    items_.clear();
    std::erase(inputs, nullptr);
    images_ = std::move(inputs);
    currentPage_ = 0;
    for (const auto& input : images_) {
        auto item = std::make_shared<UIImageView>();
        item->setContentMode(contentScaleMode_);
        addSubview(item);
        items_.push_back(item);
        input->load(item, nullptr);
    }
    layoutSubviews();
}

void ImageSlideshow::setContentScaleMode(UIViewContentMode mode) {
    contentScaleMode_ = mode;
    for (const auto& item : items_) item->setContentMode(mode);
}

void ImageSlideshow::setCurrentPage(int page, bool /*animated*/) {
    if (page < 0 || page >= numberOfPages()) return;
    currentPage_ = page;
    layoutSubviews();
}

void ImageSlideshow::addGestureRecognizer(std::shared_ptr<UITapGestureRecognizer> recognizer) {
    if (recognizer) recognizers_.push_back(std::move(recognizer));
}

std::shared_ptr<FullScreenSlideshowViewController> ImageSlideshow::presentFullScreenController(
    UIViewController& from, const std::function<void()>& completion) {
    auto viewer = std::make_shared<FullScreenSlideshowViewController>();
    viewer->setInputs(images_, currentPage_);
    from.present(viewer, true, completion);
    return viewer;
}

void ImageSlideshow::simulateTap() {
    if (!canReceiveInput()) return;
    auto self = shared_from_this();  // an action may release the slideshow's last owner
    const auto recognizers = recognizers_;
    for (const auto& recognizer : recognizers) recognizer->recognizeTap(self);
}

void ImageSlideshow::simulateSwipe(bool toNextPage) {
    if (!canReceiveInput()) return;
    const int page = currentPage_ + (toNextPage ? 1 : -1);
    if (page < 0 || page >= numberOfPages()) return;
    setCurrentPage(page, true);
    if (currentPageChanged) currentPageChanged(page);
}

void ImageSlideshow::layoutSubviews() {
    const CGSize size = bounds().size;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const auto offset = static_cast<CGFloat>(static_cast<int>(i) - currentPage_);
        items_[i]->setFrame(CGRect(offset * size.width, 0, size.width, size.height));
    }
}

bool ImageSlideshow::setValueForKey(const std::string& key, const LayoutValue& value) {
    if (key == "contentScaleMode") {
        setContentScaleMode(ControlAttributes::enumeration(*this, key, value, &contentModeNamed,
                                                           UIViewContentMode::scaleAspectFit));
        return true;
    }
    if (key == "pageIndicatorHidden") {
        setPageIndicatorHidden(ControlAttributes::flag(*this, key, value, false));
        return true;
    }
    return UIView::setValueForKey(key, value);
}

}  // namespace quil_platform
