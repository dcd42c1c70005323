#pragma once

#include "platform/uikit/UIColor.h"
#include "quil/core/PlatformNames.h"

namespace quil {

// The colours of the toolkit's styled views.
struct ToolkitColors {
    // The accent blue: selected tab titles, the tab underline, the styled fields' text.
    static constexpr UIColor textBlue = UIColor::rgb255(43, 52, 113);
    // Glow and borders of the styled fields.
    static constexpr UIColor fieldGrey = UIColor::rgb255(222, 224, 226);
    // Resting border of the old styled field.
    static constexpr UIColor faintBorderGrey = UIColor(0.6571614, 0.6571772, 0.6571687, 0.3);
    // Border of the old styled field while it is edited.
    static constexpr UIColor editingBlue = UIColor(0.19744104, 0.2608223, 0.5262386, 1);
    // Background of the selected row of a drop-down list.
    static constexpr UIColor selectionBlue = UIColor::rgb255(42, 52, 115);
};

}  // namespace quil
