#include "quil/home/categories/CategoryCell.h"

#include "quil/ui/PlaceholderCell.h"
#include "quil/home/categories/Categories.h"
#include "quil/ui/ImageShowing.h"

#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace quil {

CategoryCell::CategoryCell() {
    declareOutlet("image", image_);
    declareOutlet("name", name_);
}

void CategoryCell::registerWithLoader() {
    static std::once_flag once;
    std::call_once(once, [] { LayoutLoader::registerClass<CategoryCell>("CategoryCell"); });
}

void CategoryCell::awakeFromNib() {
    UICollectionViewCell::awakeFromNib();
    showPlaceholder(*this);
    layer()->masksToBounds = true;
}

void CategoryCell::hideSkeletonView() { hidePlaceholder(*this); }

void CategoryCell::configureCell(const Categories& catObj) {
    setServiceName(catObj.name);
    setServiceImage(catObj.image.value_or(""));
}

void CategoryCell::setServiceName(const std::string& with) {
    if (auto label = name()) label->setText(with);
}

void CategoryCell::setServiceImage(const std::string& with) {
    ImageShowing().showImage(with, image(), "Logo");
}

UICollectionViewLayoutAttributes CategoryCell::preferredLayoutAttributesFitting(
    const UICollectionViewLayoutAttributes& layoutAttributes) {
    setNeedsLayout();
    layoutIfNeeded();
    // Without constraints the fitting height is where the lowest visible subview ends.
    CGFloat fittingHeight = 0;
    for (const auto& subview : subviews())
        if (!subview->isHidden()) fittingHeight = std::max(fittingHeight, subview->frame().maxY());
    UICollectionViewLayoutAttributes attributes = layoutAttributes;
    attributes.frame.size.height = std::ceil(fittingHeight);
    return attributes;
}

}  // namespace quil
