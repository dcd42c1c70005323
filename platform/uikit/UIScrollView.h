#pragma once

#include "platform/uikit/UIView.h"

#include <memory>
#include <string>

namespace quil_platform {

class UIRefreshControl;

// A view whose bounds origin is the content offset: its subviews sit in content coordinates and
// scrolling moves the visible part of the content (the viewport). Tables and collections build
// their rows for the viewport in their layout pass.
class UIScrollView : public UIView {
public:
    UIScrollView();
    explicit UIScrollView(CGRect frame);
    ~UIScrollView() override;

    std::string className() const override { return "UIScrollView"; }

    CGPoint contentOffset() const { return bounds().origin; }
    // Moves the viewport (no clamping) and marks the view for layout.
    void setContentOffset(CGPoint offset);
    CGSize contentSize() const { return contentSize_; }
    // A smaller content pulls an offset that lay past its end back to the end (as a table whose
    // reload brings fewer rows shows its last rows, not an empty viewport).
    void setContentSize(CGSize size);
    UIEdgeInsets contentInset() const { return contentInset_; }
    void setContentInset(UIEdgeInsets inset) { contentInset_ = inset; }
    // The largest offset that still shows content (never below the smallest).
    CGPoint maximumContentOffset() const;
    CGPoint minimumContentOffset() const;

    bool alwaysBounceVertical() const { return alwaysBounceVertical_; }
    void setAlwaysBounceVertical(bool bounce) { alwaysBounceVertical_ = bounce; }
    bool alwaysBounceHorizontal() const { return alwaysBounceHorizontal_; }
    void setAlwaysBounceHorizontal(bool bounce) { alwaysBounceHorizontal_ = bounce; }
    bool bounces() const { return bounces_; }
    void setBounces(bool bounces) { bounces_ = bounces; }
    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
    bool isPagingEnabled() const { return pagingEnabled_; }
    void setPagingEnabled(bool enabled) { pagingEnabled_ = enabled; }
    bool showsVerticalScrollIndicator() const { return showsVerticalIndicator_; }
    void setShowsVerticalScrollIndicator(bool shows) { showsVerticalIndicator_ = shows; }
    bool showsHorizontalScrollIndicator() const { return showsHorizontalIndicator_; }
    void setShowsHorizontalScrollIndicator(bool shows) { showsHorizontalIndicator_ = shows; }

    // The control a pull at the top reveals. Assigning adds it as a subview (and removes the
    // previous one).
    std::shared_ptr<UIRefreshControl> refreshControl() const { return refreshControl_; }
    void setRefreshControl(const std::shared_ptr<UIRefreshControl>& control);
    // Whether a pull at the top is possible: scrolling on, bouncing on, and the content taller
    // than the view or vertical bouncing forced.
    bool canBePulledDown() const;

    // Simulated input: a person drags the content. Each lays out the view at once, as the
    // platform does while scrolling, and does nothing (false) when the view cannot receive input
    // or scrolling is off. The offset is clamped to the content.
    bool simulateScroll(CGPoint offset);
    bool scrollToBottom();
    // A person pulls the content down at the top: the refresh control (`refreshControl`, else the
    // first refresh control among the subviews) starts refreshing and sends valueChanged.
    void simulatePullToRefresh();

    // Keys: "alwaysBounceVertical", "alwaysBounceHorizontal", "bounces", "scrollEnabled",
    // "pagingEnabled", "showsVerticalScrollIndicator", "showsHorizontalScrollIndicator" (the
    // Boolean ones also with "is"), "contentSize", "contentOffset".
    bool setValueForKey(const std::string& key, const LayoutValue& value) override;

    static void registerWithLoader();

private:
    std::shared_ptr<UIRefreshControl> pullableRefreshControl() const;

    std::shared_ptr<UIRefreshControl> refreshControl_;
    CGSize contentSize_;
    UIEdgeInsets contentInset_;
    bool alwaysBounceVertical_ = false;
    bool alwaysBounceHorizontal_ = false;
    bool bounces_ = true;
    bool scrollEnabled_ = true;
    bool pagingEnabled_ = false;
    bool showsVerticalIndicator_ = true;
    bool showsHorizontalIndicator_ = true;
};

}  // namespace quil_platform
