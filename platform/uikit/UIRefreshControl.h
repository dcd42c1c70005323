#pragma once

#include "platform/uikit/UIControl.h"

#include <optional>
#include <string>

namespace quil_platform {

// The control at the top of a scroll view that a pull reveals: a pull makes it refresh and sends
// valueChanged; the owner ends the refreshing when its data arrives. It works both as a scroll
// view's `refreshControl` and as a plain subview of one.
class UIRefreshControl : public UIControl {
public:
    UIRefreshControl();

    std::string className() const override { return "UIRefreshControl"; }

    bool isRefreshing() const { return refreshing_; }
    // Code starts and ends the refreshing state without sending any event.
    void beginRefreshing() { refreshing_ = true; }
    void endRefreshing() { refreshing_ = false; }

    // A person pulls the content down: the control enters the refreshing state and sends
    // valueChanged, on every pull (also while it is still refreshing). Nothing happens when the
    // control cannot receive input, is disabled, or sits in a scroll view that cannot be pulled.
    void simulatePullToRefresh();

    // The text shown under the spinner (the platform's attributed title, plain here).
    const std::optional<std::string>& attributedTitle() const { return attributedTitle_; }
    void setAttributedTitle(std::optional<std::string> title) { attributedTitle_ = std::move(title); }

    static void registerWithLoader();

private:
    bool refreshing_ = false;
    std::optional<std::string> attributedTitle_;
};

}  // namespace quil_platform
