#include "quil/ui/AlignedCollectionViewFlowLayout.h"

#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UICollectionView.h"

#include <algorithm>
#include <limits>

namespace quil {

namespace {
int currentSection(const UICollectionViewLayoutAttributes& attributes) { return attributes.indexPath.section; }
int currentItem(const UICollectionViewLayoutAttributes& attributes) { return attributes.indexPath.item; }

IndexPath precedingIndexPath(const UICollectionViewLayoutAttributes& attributes) {
    return IndexPath::forItem(currentItem(attributes) - 1, currentSection(attributes));
}

IndexPath followingIndexPath(const UICollectionViewLayoutAttributes& attributes) {
    return IndexPath::forItem(currentItem(attributes) + 1, currentSection(attributes));
}
}  // namespace

AlignedCollectionViewFlowLayout::AlignedCollectionViewFlowLayout(HorizontalAlignment horizontalAlignment,
                                                                 VerticalAlignment verticalAlignment)
    : horizontalAlignment_(horizontalAlignment), verticalAlignment_(verticalAlignment) {}

std::shared_ptr<AlignedCollectionViewFlowLayout> AlignedCollectionViewFlowLayout::fromLayoutFile() {
    return std::make_shared<AlignedCollectionViewFlowLayout>(HorizontalAlignment::justified, VerticalAlignment::center);
}

void AlignedCollectionViewFlowLayout::registerWithLoader() {
    UICollectionViewLayout::registerClass("AlignedCollectionViewFlowLayout", [] { return fromLayoutFile(); });
}

// MARK: derived values

AlignedCollectionViewFlowLayout::EffectiveHorizontalAlignment
AlignedCollectionViewFlowLayout::effectiveHorizontalAlignment() const {
    const bool rightToLeft = UIApplication::shared().isRightToLeft();
    switch (horizontalAlignment_) {
        case HorizontalAlignment::left: return EffectiveHorizontalAlignment::left;
        case HorizontalAlignment::right: return EffectiveHorizontalAlignment::right;
        case HorizontalAlignment::leading:
            return rightToLeft ? EffectiveHorizontalAlignment::right : EffectiveHorizontalAlignment::left;
        case HorizontalAlignment::trailing:
            return rightToLeft ? EffectiveHorizontalAlignment::left : EffectiveHorizontalAlignment::right;
        case HorizontalAlignment::justified: return EffectiveHorizontalAlignment::justified;
    }
    return EffectiveHorizontalAlignment::justified;
}

std::optional<AlignedCollectionViewFlowLayout::AlignmentAxis<HorizontalAlignment>>
AlignedCollectionViewFlowLayout::alignmentAxis() const {
    switch (effectiveHorizontalAlignment()) {
        case EffectiveHorizontalAlignment::left:
            return AlignmentAxis<HorizontalAlignment>{HorizontalAlignment::left, sectionInset().left};
        case EffectiveHorizontalAlignment::right: {
            auto view = collectionView();
            if (!view) return std::nullopt;
            return AlignmentAxis<HorizontalAlignment>{HorizontalAlignment::right,
                                                      view->frame().width() - sectionInset().right};
        }
        case EffectiveHorizontalAlignment::justified: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<CGFloat> AlignedCollectionViewFlowLayout::contentWidth() const {
    auto view = collectionView();
    if (!view) return std::nullopt;
    return view->frame().width() - sectionInset().left - sectionInset().right;
}

// MARK: the flow layout's answers, aligned

std::optional<std::vector<UICollectionViewLayoutAttributes>> AlignedCollectionViewFlowLayout::layoutAttributesForElements(
    CGRect rect) {
    auto original = UICollectionViewFlowLayout::layoutAttributesForElements(rect);
    if (!original) return std::nullopt;
    std::vector<Attributes> copies;
    copies.reserve(original->size());
    for (const Attributes& attributes : *original) copies.push_back(copy(attributes));
    for (Attributes& attributes : copies) setFrameForLayoutAttributes(attributes);
    return copies;
}

std::optional<UICollectionViewLayoutAttributes> AlignedCollectionViewFlowLayout::layoutAttributesForItem(
    const IndexPath& indexPath) {
    auto original = UICollectionViewFlowLayout::layoutAttributesForItem(indexPath);
    if (!original) return std::nullopt;
    Attributes attributes = copy(*original);
    if (horizontalAlignment_ != HorizontalAlignment::justified) alignHorizontally(attributes);
    if (verticalAlignment_ != VerticalAlignment::center) alignVertically(attributes);
    return attributes;
}

// Supplementary and decoration views keep the flow layout's frames.
void AlignedCollectionViewFlowLayout::setFrameForLayoutAttributes(Attributes& layoutAttributes) {
    if (layoutAttributes.representedElementCategory() != UICollectionElementCategory::cell) return;
    if (auto aligned = layoutAttributesForItem(layoutAttributes.indexPath)) layoutAttributes.frame = aligned->frame;
}

std::optional<UICollectionViewLayoutAttributes> AlignedCollectionViewFlowLayout::originalLayoutAttribute(
    const IndexPath& indexPath) {
    return UICollectionViewFlowLayout::layoutAttributesForItem(indexPath);
}

// MARK: lines

// Whether `second`'s frame meets the strip of `first`'s line: as high as `first`, across the
// content width.
bool AlignedCollectionViewFlowLayout::isFrameInSameLine(const Attributes& first, const Attributes& second) const {
    auto width = contentWidth();
    if (!width) return false;
    const CGRect lineStrip(sectionInset().left, first.frame.minY(), *width, first.frame.height());
    return lineStrip.intersects(second.frame);
}

std::vector<UICollectionViewLayoutAttributes> AlignedCollectionViewFlowLayout::layoutAttributesForItemsInLineWith(
    const Attributes& layoutAttributes) {
    auto width = contentWidth();
    if (!width) return {layoutAttributes};
    const CGRect lineStrip(sectionInset().left, layoutAttributes.frame.minY(), *width, layoutAttributes.frame.height());
    return UICollectionViewFlowLayout::layoutAttributesForElements(lineStrip).value_or(std::vector<Attributes>());
}

std::optional<AlignedCollectionViewFlowLayout::AlignmentAxis<VerticalAlignment>>
AlignedCollectionViewFlowLayout::verticalAlignmentAxisForLine(const std::vector<Attributes>& line) const {
    if (line.empty()) return std::nullopt;
    switch (verticalAlignment_) {
        case VerticalAlignment::top: {
            CGFloat minY = std::numeric_limits<CGFloat>::max();
            for (const Attributes& attributes : line) minY = std::min(minY, attributes.frame.minY());
            return AlignmentAxis<VerticalAlignment>{VerticalAlignment::top, minY};
        }
        case VerticalAlignment::bottom: {
            CGFloat maxY = 0;
            for (const Attributes& attributes : line) maxY = std::max(maxY, attributes.frame.maxY());
            return AlignmentAxis<VerticalAlignment>{VerticalAlignment::bottom, maxY};
        }
        case VerticalAlignment::center:
            return AlignmentAxis<VerticalAlignment>{VerticalAlignment::center, line.front().center().y};
    }
    return std::nullopt;
}

// None when the line query finds nothing (an item without height): the item then keeps the flow
// layout's vertical placement rather than being moved to y 0.
std::optional<AlignedCollectionViewFlowLayout::AlignmentAxis<VerticalAlignment>>
AlignedCollectionViewFlowLayout::verticalAlignmentAxis(const Attributes& layoutAttributes) {
    return verticalAlignmentAxisForLine(layoutAttributesForItemsInLineWith(layoutAttributes));
}

// MARK: operations on one item

bool AlignedCollectionViewFlowLayout::isRepresentingFirstItemInLine(const Attributes& layoutAttributes) {
    if (currentItem(layoutAttributes) <= 0) return true;
    auto preceding = originalLayoutAttribute(precedingIndexPath(layoutAttributes));
    if (!preceding) return true;
    return !isFrameInSameLine(layoutAttributes, *preceding);
}

bool AlignedCollectionViewFlowLayout::isRepresentingLastItemInLine(const Attributes& layoutAttributes) {
    auto view = collectionView();
    if (!view) return false;
    const int itemCount = view->numberOfItems(currentSection(layoutAttributes));
    if (currentItem(layoutAttributes) >= itemCount - 1) return true;
    auto following = originalLayoutAttribute(followingIndexPath(layoutAttributes));
    if (!following) return true;
    return !isFrameInSameLine(layoutAttributes, *following);
}

void AlignedCollectionViewFlowLayout::alignToPrecedingItem(Attributes& layoutAttributes) {
    const CGFloat spacing = minimumInteritemSpacing();
    if (auto preceding = layoutAttributesForItem(precedingIndexPath(layoutAttributes)))
        layoutAttributes.frame.origin.x = preceding->frame.maxX() + spacing;
}

void AlignedCollectionViewFlowLayout::alignToFollowingItem(Attributes& layoutAttributes) {
    const CGFloat spacing = minimumInteritemSpacing();
    if (auto following = layoutAttributesForItem(followingIndexPath(layoutAttributes)))
        layoutAttributes.frame.origin.x = following->frame.minX() - spacing - layoutAttributes.frame.width();
}

void AlignedCollectionViewFlowLayout::alignHorizontally(Attributes& layoutAttributes) {
    auto axis = alignmentAxis();
    if (!axis) return;
    switch (effectiveHorizontalAlignment()) {
        case EffectiveHorizontalAlignment::left:
            if (isRepresentingFirstItemInLine(layoutAttributes)) {
                align(layoutAttributes, *axis);
            } else {
                alignToPrecedingItem(layoutAttributes);
            }
            break;
        case EffectiveHorizontalAlignment::right:
            if (isRepresentingLastItemInLine(layoutAttributes)) {
                align(layoutAttributes, *axis);
            } else {
                alignToFollowingItem(layoutAttributes);
            }
            break;
        case EffectiveHorizontalAlignment::justified: break;
    }
}

void AlignedCollectionViewFlowLayout::alignVertically(Attributes& layoutAttributes) {
    if (auto axis = verticalAlignmentAxis(layoutAttributes)) align(layoutAttributes, *axis);
}

void AlignedCollectionViewFlowLayout::align(Attributes& layoutAttributes, const AlignmentAxis<HorizontalAlignment>& axis) {
    switch (axis.alignment) {
        case HorizontalAlignment::left: layoutAttributes.frame.origin.x = axis.position; break;
        case HorizontalAlignment::right:
            layoutAttributes.frame.origin.x = axis.position - layoutAttributes.frame.width();
            break;
        default: break;
    }
}

void AlignedCollectionViewFlowLayout::align(Attributes& layoutAttributes, const AlignmentAxis<VerticalAlignment>& axis) {
    switch (axis.alignment) {
        case VerticalAlignment::top: layoutAttributes.frame.origin.y = axis.position; break;
        case VerticalAlignment::bottom:
            layoutAttributes.frame.origin.y = axis.position - layoutAttributes.frame.height();
            break;
        case VerticalAlignment::center:
            layoutAttributes.setCenter(CGPoint{layoutAttributes.center().x, axis.position});
            break;
    }
}

}  // namespace quil
