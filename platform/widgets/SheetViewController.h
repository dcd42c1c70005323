#pragma once

#include "platform/uikit/UIViewController.h"

#include <memory>

namespace quil_platform {

class UIScrollView;

// The bottom sheet that shows a screen as its child, reduced to the hand-over of the screen's
// scroll view: the sheet keeps it so that pulling the sheet and scrolling the content agree.
class SheetViewController : public UIViewController {
public:
    SheetViewController();

    // The scroll view the content handed over; the last one counts.
    void handleScrollView(const std::shared_ptr<UIScrollView>& scrollView);
    std::shared_ptr<UIScrollView> handledScrollView() const { return handledScrollView_.lock(); }

private:
    std::weak_ptr<UIScrollView> handledScrollView_;
};

// The sheet that shows `viewController` (its nearest parent that is a sheet); none for a screen that
// is not inside a sheet, such as one pushed on a navigation controller.
std::shared_ptr<SheetViewController> sheetViewController(const UIViewController& viewController);

}  // namespace quil_platform
