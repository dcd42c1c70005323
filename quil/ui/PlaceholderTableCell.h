#pragma once

#include "platform/uikit/UITableViewCell.h"
#include "quil/core/PlatformNames.h"

namespace quil {

// A table row of the provider pages that loads from its layout file as a placeholder: the animated
// skeleton shows and touches are off until its screen calls `hideSkeletonView()`.
class PlaceholderTableCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;

    void awakeFromNib() override;
    // Touches on again, then the skeleton goes (the table reloads its data).
    virtual void hideSkeletonView();
};

}  // namespace quil
