#pragma once

#include "platform/uikit/UIView.h"

#include <optional>

namespace quil_platform {

class UINavigationItem;

// The bar across the top of a navigation controller. It shows the top controller's item: the
// back item (or the item's left bar button item) at the leading edge, its right bar button item at
// the trailing edge and the title between them. Leading is the left edge, or the right edge when
// the application's layout direction is right to left, as the platform mirrors its bar.
class UINavigationBar : public UIView {
public:
    static constexpr CGFloat height = 44;
    static constexpr CGFloat statusBarHeight = 44;
    static constexpr CGFloat itemWidth = 44;
    static constexpr CGFloat margin = 8;

    using UIView::UIView;
    std::string className() const override { return "UINavigationBar"; }

    // Where the items of `item` sit, in the bar's own coordinates.
    struct ItemFrames {
        // The back item or the left bar button item.
        std::optional<CGRect> leading;
        // The right bar button item.
        std::optional<CGRect> trailing;
        CGRect title;
    };
    ItemFrames itemFrames(const UINavigationItem& item, bool showsBackItem) const;
};

}  // namespace quil_platform
