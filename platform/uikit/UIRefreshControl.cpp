/*
 * Registers the refresh control with the layout loader and simulates a pull. The pull checks input
 * acceptance and the enclosing scroll view before it enters the refreshing state and sends
 * valueChanged.
 */
#include "platform/uikit/UIRefreshControl.h"

#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UIScrollView.h"

#include <memory>

namespace quil_platform {

UIRefreshControl::UIRefreshControl() = default;

void UIRefreshControl::registerWithLoader() { LayoutLoader::registerClass<UIRefreshControl>("UIRefreshControl"); }

void UIRefreshControl::simulatePullToRefresh() {
    if (!acceptsSimulatedInput()) return;
    // Outside a scroll view, no content check can block the pull.
    if (auto scrollView = std::dynamic_pointer_cast<UIScrollView>(superview())) {
        scrollView->layoutIfNeeded();  // the content size decides whether the content can be pulled
        if (!scrollView->canBePulledDown()) return;
    }
    refreshing_ = true;
    sendActions(UIControlEvents::valueChanged);
}

}  // namespace quil_platform
