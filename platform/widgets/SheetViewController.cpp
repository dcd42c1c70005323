/*
 * Records the scroll view a sheet's content hands over, held weakly so the sheet does not keep it
 * alive, and finds the sheet around a screen by walking up its parents.
 */
#include "platform/widgets/SheetViewController.h"

#include "platform/uikit/UIScrollView.h"

namespace quil_platform {

SheetViewController::SheetViewController() = default;

void SheetViewController::handleScrollView(const std::shared_ptr<UIScrollView>& scrollView) {
    handledScrollView_ = scrollView;
}

std::shared_ptr<SheetViewController> sheetViewController(const UIViewController& viewController) {
    // The walk starts at the parent, so a sheet passed in is not returned for itself; the first
    // sheet met, the nearest, wins.
    for (auto parent = viewController.parent(); parent; parent = parent->parent())
        if (auto sheet = std::dynamic_pointer_cast<SheetViewController>(parent)) return sheet;
    return nullptr;
}

}  // namespace quil_platform
