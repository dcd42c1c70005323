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
    // The direction is asked only where it matters: it goes through the object runtime.
    switch (horizontalAlignment_) {
        case HorizontalAlignment::left: return EffectiveHorizontalAlignment::left;
        case HorizontalAlignment::right: return EffectiveHorizontalAlignment::right;
        case HorizontalAlignment::leading:
            return UIApplication::shared().isRightToLeft() ? EffectiveHorizontalAlignment::right
                                                           : EffectiveHorizontalAlignment::left;
        case HorizontalAlignment::trailing:
            return UIApplication::shared().isRightToLeft() ? EffectiveHorizontalAlignment::left
                                                           : EffectiveHorizontalAlignment::right;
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
    alignInPass(copies, rect);
    return copies;
}

// MARK: one pass over the elements of a rectangle

// Frames for the cells among `elements` as setFrameForLayoutAttributes would set them one by one.
// The flow layout lists a section's cells in item order, so an item's x follows from its
// neighbour's, just placed; and every line a cell's vertical alignment looks at comes from one
// flow layout query covering them all.
void AlignedCollectionViewFlowLayout::alignInPass(std::vector<Attributes>& elements, const CGRect& rect) {
    const bool horizontal = horizontalAlignment_ != HorizontalAlignment::justified;
    const bool vertical = verticalAlignment_ != VerticalAlignment::center;
    if (!horizontal && !vertical) return;
    std::vector<CGRect> flowFrames;
    flowFrames.reserve(elements.size());
    for (const Attributes& attributes : elements) flowFrames.push_back(attributes.frame);
    const auto width = contentWidth();
    if (const auto axis = horizontal ? alignmentAxis() : std::nullopt) {
        if (axis->alignment == HorizontalAlignment::left) alignLeftInPass(elements, flowFrames, axis->position, width);
        else alignRightInPass(elements, flowFrames, axis->position, width);
    }
    if (!vertical) return;
    const LineCandidates candidates = width ? lineCandidates(elements, rect, *width) : LineCandidates();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        Attributes& attributes = elements[i];
        if (attributes.representedElementCategory() != UICollectionElementCategory::cell) continue;
        const CGRect& frame = flowFrames[i];
        const auto line = width ? verticalAlignmentAxis(candidates, CGRect(sectionInset().left, frame.minY(), *width, frame.height()))
                                : verticalAlignmentAxisForLine({attributes});
        if (line) align(attributes, *line);
    }
}

void AlignedCollectionViewFlowLayout::alignLeftInPass(std::vector<Attributes>& elements,
                                                      const std::vector<CGRect>& flowFrames, CGFloat axis,
                                                      std::optional<CGFloat> width) {
    std::optional<Placed> preceding;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        Attributes& attributes = elements[i];
        if (attributes.representedElementCategory() != UICollectionElementCategory::cell) continue;
        const IndexPath& indexPath = attributes.indexPath;
        const CGRect& frame = flowFrames[i];
        CGFloat x = axis;
        if (preceding && preceding->indexPath == IndexPath::forItem(indexPath.item - 1, indexPath.section)) {
            if (isFrameInSameLine(frame, preceding->flowFrame, width))
                x = preceding->x + preceding->flowFrame.width() + minimumInteritemSpacing();
        } else {
            x = leftAlignedX(indexPath, axis, width);
        }
        attributes.frame.origin.x = x;
        preceding = Placed{indexPath, frame, x};
    }
}

void AlignedCollectionViewFlowLayout::alignRightInPass(std::vector<Attributes>& elements,
                                                       const std::vector<CGRect>& flowFrames, CGFloat axis,
                                                       std::optional<CGFloat> width) {
    const auto view = collectionView();  // there is one: a right axis needs its width
    std::optional<Placed> following;
    std::optional<std::pair<int, int>> sectionCount;
    for (std::size_t i = elements.size(); i-- > 0;) {
        Attributes& attributes = elements[i];
        if (attributes.representedElementCategory() != UICollectionElementCategory::cell) continue;
        const IndexPath& indexPath = attributes.indexPath;
        if (!sectionCount || sectionCount->first != indexPath.section)
            sectionCount = std::make_pair(indexPath.section, view->numberOfItems(indexPath.section));
        const CGRect& frame = flowFrames[i];
        CGFloat x = axis - frame.width();
        if (following && following->indexPath == IndexPath::forItem(indexPath.item + 1, indexPath.section) &&
            indexPath.item < sectionCount->second - 1) {
            if (isFrameInSameLine(frame, following->flowFrame, width))
                x = following->x - minimumInteritemSpacing() - frame.width();
        } else {
            x = rightAlignedX(indexPath, axis, width, sectionCount->second);
        }
        attributes.frame.origin.x = x;
        following = Placed{indexPath, frame, x};
    }
}

// An item whose predecessor is not at hand: back to the first item of its line, then forward.
CGFloat AlignedCollectionViewFlowLayout::leftAlignedX(const IndexPath& indexPath, CGFloat axis,
                                                      std::optional<CGFloat> width) {
    std::vector<CGRect> line{originalLayoutAttribute(indexPath)->frame};
    for (int item = indexPath.item; item > 0; --item) {
        const auto preceding = originalLayoutAttribute(IndexPath::forItem(item - 1, indexPath.section));
        if (!preceding || !isFrameInSameLine(line.back(), preceding->frame, width)) break;
        line.push_back(preceding->frame);
    }
    CGFloat x = axis;
    for (std::size_t i = line.size() - 1; i > 0; --i) x += line[i].width() + minimumInteritemSpacing();
    return x;
}

// An item whose successor is not at hand: on to the last item of its line, then back.
CGFloat AlignedCollectionViewFlowLayout::rightAlignedX(const IndexPath& indexPath, CGFloat axis,
                                                       std::optional<CGFloat> width, int itemCount) {
    std::vector<CGRect> line{originalLayoutAttribute(indexPath)->frame};
    for (int item = indexPath.item; item < itemCount - 1; ++item) {
        const auto following = originalLayoutAttribute(IndexPath::forItem(item + 1, indexPath.section));
        if (!following || !isFrameInSameLine(line.back(), following->frame, width)) break;
        line.push_back(following->frame);
    }
    CGFloat x = axis - line.back().width();
    for (std::size_t i = line.size() - 1; i > 0; --i) x -= minimumInteritemSpacing() + line[i - 1].width();
    return x;
}

// Everything the flow layout has across the strips of the cells' lines; each cell's line is then
// the part of it that meets its own strip. The rectangle's own elements are most of it: the flow
// layout is asked only for the slivers of the strips that stick out above or below it (an element
// found twice changes no minimum or maximum).
AlignedCollectionViewFlowLayout::LineCandidates
AlignedCollectionViewFlowLayout::lineCandidates(const std::vector<Attributes>& elements, const CGRect& rect,
                                                CGFloat width) {
    LineCandidates candidates;
    std::optional<CGFloat> top;
    std::optional<CGFloat> bottom;
    for (const Attributes& attributes : elements) {
        if (attributes.representedElementCategory() != UICollectionElementCategory::cell) continue;
        top = std::min(top.value_or(attributes.frame.minY()), attributes.frame.minY());
        bottom = std::max(bottom.value_or(attributes.frame.maxY()), attributes.frame.maxY());
    }
    if (!top) return candidates;
    const CGFloat left = sectionInset().left;
    const auto add = [&candidates](const CGRect& frame) {
        candidates.frames.push_back(frame);
        candidates.tallest = std::max(candidates.tallest, frame.height());
    };
    const auto ask = [&](const CGRect& band) {
        if (band.height() <= 0) return;
        for (const Attributes& candidate :
             UICollectionViewFlowLayout::layoutAttributesForElements(band).value_or(std::vector<Attributes>()))
            add(candidate.frame);
    };
    if (rect.minX() <= left && rect.maxX() >= left + width) {
        for (const Attributes& attributes : elements) add(attributes.frame);
        ask(CGRect(left, *top, width, std::min(rect.minY(), *bottom) - *top));
        const CGFloat below = std::max(rect.maxY(), *top);
        ask(CGRect(left, below, width, *bottom - below));
    } else {
        ask(CGRect(left, *top, width, *bottom - *top));
    }
    std::sort(candidates.frames.begin(), candidates.frames.end(),
              [](const CGRect& a, const CGRect& b) { return a.minY() < b.minY(); });
    return candidates;
}

// What verticalAlignmentAxisForLine gives for the flow layout's elements in `strip`.
std::optional<AlignedCollectionViewFlowLayout::AlignmentAxis<VerticalAlignment>>
AlignedCollectionViewFlowLayout::verticalAlignmentAxis(const LineCandidates& candidates, const CGRect& strip) const {
    // Candidates that start at or after the strip's end cannot meet it; nor can those that start
    // more than the tallest candidate's height before it.
    auto end = std::lower_bound(candidates.frames.begin(), candidates.frames.end(), strip.maxY(),
                                [](const CGRect& frame, CGFloat y) { return frame.minY() < y; });
    const CGFloat earliest = strip.minY() - candidates.tallest - 1;
    std::optional<CGFloat> minY;
    std::optional<CGFloat> maxY;
    for (auto candidate = end; candidate != candidates.frames.begin();) {
        --candidate;
        if (candidate->minY() < earliest) break;
        if (!strip.intersects(*candidate)) continue;
        minY = std::min(minY.value_or(candidate->minY()), candidate->minY());
        maxY = std::max(maxY.value_or(candidate->maxY()), candidate->maxY());
    }
    if (!minY) return std::nullopt;
    if (verticalAlignment_ == VerticalAlignment::top) return AlignmentAxis<VerticalAlignment>{VerticalAlignment::top, *minY};
    return AlignmentAxis<VerticalAlignment>{VerticalAlignment::bottom, std::max<CGFloat>(0, *maxY)};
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
    return isFrameInSameLine(first.frame, second.frame, contentWidth());
}

bool AlignedCollectionViewFlowLayout::isFrameInSameLine(const CGRect& first, const CGRect& second,
                                                        std::optional<CGFloat> width) const {
    if (!width) return false;
    const CGRect lineStrip(sectionInset().left, first.minY(), *width, first.height());
    return lineStrip.intersects(second);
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
