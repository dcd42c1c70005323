#pragma once

#include "platform/uikit/UICollectionViewCell.h"
#include "quil/core/PlatformNames.h"

namespace quil {

// A collection cell that loads from its layout file as a placeholder: the animated skeleton shows
// and touches are off until its screen calls `hideSkeletonView()`. The table rows' twin is
// PlaceholderTableCell.
class PlaceholderCollectionCell : public UICollectionViewCell {
public:
    using UICollectionViewCell::UICollectionViewCell;

    void awakeFromNib() override;
    // Touches on again, then the skeleton goes.
    virtual void hideSkeletonView();
};

}  // namespace quil
