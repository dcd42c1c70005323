/*
 * Fills a provider card's logo, rating and name from the presenter's texts, and each setter does
 * nothing once its view is gone. A card loaded from its layout starts as a placeholder and stays
 * one until hideSkeletonView. Its sizing keeps the proposed frame and only rounds the height up.
 */
#include "quil/ui/strips/ProviderCardCell.h"

#include "quil/ui/ImageShowing.h"
#include "quil/ui/PlaceholderCell.h"

#include "platform/uikit/UICollectionViewLayoutAttributes.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

#include <cmath>

namespace quil {

ProviderCardCell::ProviderCardCell(std::string avatar) : avatar_(std::move(avatar)) {
    declareOutlet("itemImg", itemImg);
    declareOutlet("itemRate", itemRate);
    declareOutlet("itemProviderName", itemProviderName);
    declareOutlet("branchesLbl", branchesLbl);
}

void ProviderCardCell::awakeFromNib() {
    UICollectionViewCell::awakeFromNib();
    // Every card begins as a skeleton, and the home table lifts it only once its strip has a
    // provider count.
    showPlaceholder(*this);
}

void ProviderCardCell::hideSkeletonView() { hidePlaceholder(*this); }

void ProviderCardCell::setRate(const std::string& with) {
    if (auto label = itemRate.lock()) label->setText(with);
}

void ProviderCardCell::setImage(const std::string& with) {
    if (auto image = itemImg.lock()) ImageShowing().showImage(with, image, avatar_);
}

void ProviderCardCell::setProviderName(const std::string& with) {
    if (auto label = itemProviderName.lock()) label->setText(with);
}

UICollectionViewLayoutAttributes ProviderCardCell::preferredLayoutAttributesFitting(
    const UICollectionViewLayoutAttributes& layoutAttributes) {
    setNeedsLayout();
    layoutIfNeeded();
    UICollectionViewLayoutAttributes fitted = layoutAttributes;
    CGRect frame = layoutAttributes.frame;
    // For example, a proposed height of 255.3 becomes 256, while the origin and width pass through
    // unchanged.
    frame.size.height = std::ceil(frame.size.height);
    fitted.frame = frame;
    return fitted;
}

}  // namespace quil
