#pragma once

#include <memory>
#include <vector>

namespace quil_platform {

class UIView;

// The moving highlight drawn over a view while its content loads. The state is kept per view, on
// the view itself; starting again replaces the options, stopping a view that does not shimmer
// does nothing.
class AMShimmer {
public:
    // Shimmers `view`, except the views in `except`; with `isToLastView` the highlight runs over
    // the innermost subviews one by one instead of the whole view.
    static void start(UIView& view, const std::vector<std::shared_ptr<UIView>>& except = {},
                      bool isToLastView = false);
    static void stop(UIView& view);
    static bool isShimmering(const UIView& view);
    // Whether a running shimmer on `view` leaves `subview` out.
    static bool isExcepted(const UIView& view, const UIView& subview);
    static bool isToLastView(const UIView& view);
};

}  // namespace quil_platform
