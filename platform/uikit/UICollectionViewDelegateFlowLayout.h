/*
 * Declares the delegate protocol that a flow layout asks, during its prepare pass, for per-item
 * sizes and per-section insets, spacings and header and footer sizes. It inherits the plain
 * collection delegate virtually, so one object can serve both roles through a single delegate
 * pointer. The layout finds it with a dynamic cast of the collection's delegate; a delegate that
 * does not adopt this protocol leaves every value to the layout's properties. Each operation
 * defaults to nullopt, so an adopter overrides only the values it varies. Answers are given in
 * screen orientation; the layout itself turns them for horizontal scrolling.
 */
#pragma once

#include "platform/uikit/Geometry.h"
#include "platform/uikit/IndexPath.h"
#include "platform/uikit/UICollectionViewDelegate.h"

#include <optional>

namespace quil_platform {

// Only referenced, so each operation can receive the asking layout.
class UICollectionViewLayout;

// The collection delegate that a flow layout asks for per-item sizes and per-section metrics.
// Every answer is optional: none means the layout's own property.
class UICollectionViewDelegateFlowLayout : public virtual UICollectionViewDelegate {
public:
    // Asked once per item on every prepare; a negative width or height is clamped to zero before
    // use.
    virtual std::optional<CGSize> sizeForItemAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                                const IndexPath& indexPath);
    // Applied only to sections with at least one item: an empty section takes no inset space.
    virtual std::optional<UIEdgeInsets> insetForSectionAt(UICollectionView& collectionView,
                                                          UICollectionViewLayout& layout, int section);
    virtual std::optional<CGFloat> minimumLineSpacingForSectionAt(UICollectionView& collectionView,
                                                                  UICollectionViewLayout& layout, int section);
    virtual std::optional<CGFloat> minimumInteritemSpacingForSectionAt(UICollectionView& collectionView,
                                                                       UICollectionViewLayout& layout, int section);
    // Negative components become zero. A header shows only if its extent along the stacking axis
    // is positive: its height in vertical scrolling, its width in horizontal scrolling.
    virtual std::optional<CGSize> referenceSizeForHeaderInSection(UICollectionView& collectionView,
                                                                  UICollectionViewLayout& layout, int section);
    virtual std::optional<CGSize> referenceSizeForFooterInSection(UICollectionView& collectionView,
                                                                  UICollectionViewLayout& layout, int section);
};

// Every default answers nullopt, which makes the flow layout use its own matching property.
inline std::optional<CGSize> UICollectionViewDelegateFlowLayout::sizeForItemAt(UICollectionView&, UICollectionViewLayout&,
                                                                               const IndexPath&) {
    return std::nullopt;
}
inline std::optional<UIEdgeInsets> UICollectionViewDelegateFlowLayout::insetForSectionAt(UICollectionView&,
                                                                                         UICollectionViewLayout&, int) {
    return std::nullopt;
}
inline std::optional<CGFloat> UICollectionViewDelegateFlowLayout::minimumLineSpacingForSectionAt(
    UICollectionView&, UICollectionViewLayout&, int) {
    return std::nullopt;
}
inline std::optional<CGFloat> UICollectionViewDelegateFlowLayout::minimumInteritemSpacingForSectionAt(
    UICollectionView&, UICollectionViewLayout&, int) {
    return std::nullopt;
}
inline std::optional<CGSize> UICollectionViewDelegateFlowLayout::referenceSizeForHeaderInSection(
    UICollectionView&, UICollectionViewLayout&, int) {
    return std::nullopt;
}
inline std::optional<CGSize> UICollectionViewDelegateFlowLayout::referenceSizeForFooterInSection(
    UICollectionView&, UICollectionViewLayout&, int) {
    return std::nullopt;
}

}  // namespace quil_platform
