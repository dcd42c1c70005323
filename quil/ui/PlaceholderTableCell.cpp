/*
 * After loading from a layout file, the row shows its placeholder until `hideSkeletonView` is
 * called.
 */
#include "quil/ui/PlaceholderTableCell.h"

#include "quil/ui/PlaceholderCell.h"

namespace quil {

void PlaceholderTableCell::awakeFromNib() {
    UITableViewCell::awakeFromNib();
    showPlaceholder(*this);
}

void PlaceholderTableCell::hideSkeletonView() { hidePlaceholder(*this); }

}  // namespace quil
