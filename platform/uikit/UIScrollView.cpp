/*
 * Implements the scroll view's offset limits, refresh-control lookup, simulated scrolling and
 * layout keys. contentSize and contentInset bound the offset through minimumContentOffset and
 * maximumContentOffset. setContentSize and simulateScroll clamp against those bounds, while
 * setContentOffset does not. Simulated input lays out first, so that pending content-size changes
 * count before clamping.
 */
#include "platform/uikit/UIScrollView.h"

#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UIRefreshControl.h"

#include <algorithm>
#include <cctype>

namespace quil_platform {

namespace {
// Turns "isScrollEnabled" into "scrollEnabled". Only a key longer than two characters whose third
// character is uppercase loses the prefix, so "isolated" stays as it is.
std::string withoutIsPrefix(const std::string& key) {
    if (key.size() > 2 && key.compare(0, 2, "is") == 0 && std::isupper(static_cast<unsigned char>(key[2]))) {
        std::string stripped = key.substr(2);
        stripped[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(stripped[0])));
        return stripped;
    }
    return key;
}
}  // namespace

UIScrollView::UIScrollView() : UIScrollView(CGRect()) {}

UIScrollView::UIScrollView(CGRect frame) : UIView(frame) {}

UIScrollView::~UIScrollView() = default;

void UIScrollView::registerWithLoader() { LayoutLoader::registerClass<UIScrollView>("UIScrollView"); }

void UIScrollView::setContentOffset(CGPoint offset) {
    // An unchanged offset does not mark the view for layout.
    if (offset == contentOffset()) return;
    setBoundsOrigin(offset);
    setNeedsLayout();
}

void UIScrollView::setContentSize(CGSize size) {
    contentSize_ = size;
    const CGPoint maximum = maximumContentOffset();
    const CGPoint offset = contentOffset();
    // This only pulls the offset back toward the maximum. With content height 1000 in an 800-tall
    // frame, the maximum y is 200, so an offset of 900 becomes 200. A larger content leaves the
    // offset alone.
    setContentOffset(CGPoint{std::min(offset.x, maximum.x), std::min(offset.y, maximum.y)});
}

CGPoint UIScrollView::minimumContentOffset() const { return CGPoint{-contentInset_.left, -contentInset_.top}; }

CGPoint UIScrollView::maximumContentOffset() const {
    const CGPoint minimum = minimumContentOffset();
    // The minimum wins when the content plus its insets is shorter than the frame, so the range
    // never inverts and std::clamp in simulateScroll gets valid bounds.
    return CGPoint{std::max(minimum.x, contentSize_.width + contentInset_.right - frame().width()),
                   std::max(minimum.y, contentSize_.height + contentInset_.bottom - frame().height())};
}

void UIScrollView::setRefreshControl(const std::shared_ptr<UIRefreshControl>& control) {
    if (control == refreshControl_) return;
    if (refreshControl_) refreshControl_->removeFromSuperview();
    refreshControl_ = control;
    if (control) insertSubview(control, 0);
}

bool UIScrollView::canBePulledDown() const {
    return scrollEnabled_ && bounces_ && (alwaysBounceVertical_ || contentSize_.height > frame().height());
}

bool UIScrollView::simulateScroll(CGPoint offset) {
    if (!canReceiveInput() || !scrollEnabled_) return false;
    layoutIfNeeded();  // the content size follows pending changes first
    const CGPoint minimum = minimumContentOffset();
    const CGPoint maximum = maximumContentOffset();
    setContentOffset(CGPoint{std::clamp(offset.x, minimum.x, maximum.x), std::clamp(offset.y, minimum.y, maximum.y)});
    layoutIfNeeded();
    return true;
}

bool UIScrollView::scrollToBottom() {
    if (!canReceiveInput() || !scrollEnabled_) return false;
    layoutIfNeeded();
    return simulateScroll(CGPoint{contentOffset().x, maximumContentOffset().y});
}

std::shared_ptr<UIRefreshControl> UIScrollView::pullableRefreshControl() const {
    // The assigned control takes priority over any refresh control added as a plain subview; among
    // subviews, the first in subview order is used.
    if (refreshControl_) return refreshControl_;
    for (const auto& subview : subviews())
        if (auto control = std::dynamic_pointer_cast<UIRefreshControl>(subview)) return control;
    return nullptr;
}

void UIScrollView::simulatePullToRefresh() {
    if (auto control = pullableRefreshControl()) control->simulatePullToRefresh();
}

bool UIScrollView::setValueForKey(const std::string& key, const LayoutValue& value) {
    const std::string name = withoutIsPrefix(key);
    // A missing or non-Boolean value reads as false for the flags that default off; the flags that
    // default on fall back to true.
    const bool flag = value.asBool().value_or(false);
    if (name == "alwaysBounceVertical") {
        alwaysBounceVertical_ = flag;
    } else if (name == "alwaysBounceHorizontal") {
        alwaysBounceHorizontal_ = flag;
    } else if (name == "bounces") {
        bounces_ = value.asBool().value_or(true);
    } else if (name == "scrollEnabled") {
        scrollEnabled_ = value.asBool().value_or(true);
    } else if (name == "pagingEnabled") {
        pagingEnabled_ = flag;
    } else if (name == "showsVerticalScrollIndicator") {
        showsVerticalIndicator_ = value.asBool().value_or(true);
    } else if (name == "showsHorizontalScrollIndicator") {
        showsHorizontalIndicator_ = value.asBool().value_or(true);
    } else if (key == "contentSize") {
        contentSize_ = value.asSize().value_or(CGSize());
    } else if (key == "contentOffset") {
        setContentOffset(value.asPoint().value_or(CGPoint()));
    } else {
        return UIView::setValueForKey(key, value);
    }
    return true;
}

}  // namespace quil_platform
