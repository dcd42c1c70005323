/*
 * Builds layout attributes through the three factories, which fix the element category and kind
 * that callers cannot set otherwise, and moves a frame by its centre. A cell gets no kind, while
 * supplementary and decoration views carry the kind given.
 */
#include "platform/uikit/UICollectionViewLayoutAttributes.h"

#include <utility>

namespace quil_platform {

UICollectionViewLayoutAttributes::UICollectionViewLayoutAttributes(UICollectionElementCategory category,
                                                                   std::optional<std::string> kind,
                                                                   IndexPath path)
    : indexPath(path), category_(category), kind_(std::move(kind)) {}

UICollectionViewLayoutAttributes UICollectionViewLayoutAttributes::forCell(IndexPath indexPath) {
    return UICollectionViewLayoutAttributes(UICollectionElementCategory::cell, std::nullopt, indexPath);
}

UICollectionViewLayoutAttributes UICollectionViewLayoutAttributes::forSupplementaryView(std::string kind,
                                                                                        IndexPath indexPath) {
    return UICollectionViewLayoutAttributes(UICollectionElementCategory::supplementaryView, std::move(kind),
                                            indexPath);
}

UICollectionViewLayoutAttributes UICollectionViewLayoutAttributes::forDecorationView(std::string kind,
                                                                                     IndexPath indexPath) {
    return UICollectionViewLayoutAttributes(UICollectionElementCategory::decorationView, std::move(kind),
                                            indexPath);
}

void UICollectionViewLayoutAttributes::setCenter(CGPoint center) {
    // The origin is the centre less half the size: a 40 by 20 frame centred at (100, 50) gets
    // origin (80, 40), and its size is untouched.
    frame.origin = CGPoint{center.x - frame.width() / 2, center.y - frame.height() / 2};
}

}  // namespace quil_platform
