/*
 * Registers the tile class with the layout loader, clips its content once loaded, fills it from a
 * category record, and sizes its height from its laid-out subviews.
 */
#include "quil/home/categories/CategoryCell.h"

#include "quil/home/categories/Categories.h"

#include "platform/uikit/LayoutLoader.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace quil {

void CategoryCell::registerWithLoader() {
    static std::once_flag once;
    // call_once registers the name a single time, even with repeated or concurrent calls.
    std::call_once(once, [] { LayoutLoader::registerClass<CategoryCell>("CategoryCell"); });
}

void CategoryCell::awakeFromNib() {
    PictureTile::awakeFromNib();
    layer()->masksToBounds = true;
}

void CategoryCell::configureCell(const Categories& catObj) {
    setServiceName(catObj.name);
    // A missing image becomes an empty string, the same value the presenter passes.
    setServiceImage(catObj.image.value_or(""));
}

UICollectionViewLayoutAttributes CategoryCell::preferredLayoutAttributesFitting(
    const UICollectionViewLayoutAttributes& layoutAttributes) {
    // Forces a layout pass first, so the subview frames are current before they are measured.
    setNeedsLayout();
    layoutIfNeeded();
    // Without constraints the fitting height is where the lowest visible subview ends.
    CGFloat fittingHeight = 0;
    for (const auto& subview : subviews())
        if (!subview->isHidden()) fittingHeight = std::max(fittingHeight, subview->frame().maxY());
    UICollectionViewLayoutAttributes attributes = layoutAttributes;
    // Example: if the lowest visible subview ends at 120.3, the height becomes 121. With no
    // visible subviews it is 0. Width and position keep the proposed values.
    attributes.frame.size.height = std::ceil(fittingHeight);
    return attributes;
}

}  // namespace quil
