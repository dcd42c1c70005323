/*
 * Shows the skeleton and blocks touches once the cell loads from its layout file, and undoes both
 * when hideSkeletonView is called.
 */
#include "quil/ui/PlaceholderCollectionCell.h"

#include "quil/ui/PlaceholderCell.h"

namespace quil {

void PlaceholderCollectionCell::awakeFromNib() {
    UICollectionViewCell::awakeFromNib();
    showPlaceholder(*this);
}

void PlaceholderCollectionCell::hideSkeletonView() { hidePlaceholder(*this); }

}  // namespace quil
