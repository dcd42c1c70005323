#pragma once

#include "quil/core/PlatformNames.h"
#include "platform/uikit/UIColor.h"

namespace quil {

// The selected and unselected looks of the plan and package cells.
struct PlanCellColors {
    static constexpr UIColor white = UIColor(1, 1, 1, 1);
    // Plan cell: selected background, unselected texts.
    static constexpr UIColor planBlue = UIColor(0.1974410415, 0.2608222961, 0.5262386203, 1);
    // Package cell: selected background, unselected name and price.
    static constexpr UIColor packageOrange = UIColor(1, 0.5984919667, 0.2349727154, 1);
    // Package cell: the unselected service line (42, 52, 115 out of 255).
    static constexpr UIColor packageDarkBlue = UIColor(0.1647058874, 0.2039215714, 0.4509803951, 1);
    // Package cell: the more-details panel when selected.
    static constexpr UIColor faintWhite = UIColor(1, 0.99999994, 0.99999994, 0.4);
    // Package cell: the more-details panel when not selected.
    static constexpr UIColor lightOrange = UIColor(1, 0.6829245687, 0.3884973526, 0.6308494806);
};

}  // namespace quil
