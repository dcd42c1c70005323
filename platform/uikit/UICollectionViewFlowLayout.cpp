/*
 * Computes a flow layout: items of each section are packed greedily into lines, each line spread
 * across the available width, and lines stacked with optional headers and footers between
 * sections. Every computation works in vertical-scrolling terms; horizontal scrolling swaps sizes
 * and insets going in and frames coming out, while a right-to-left interface mirrors items in
 * vertical scrolling. `prepare` builds every frame at once into `sections_`, and queries call
 * `prepareIfNeeded`, which rebuilds only when the layout was invalidated, the view's size changed
 * or the reading direction flipped. Property setters and layout-file keys store a value and
 * invalidate.
 */
#include "platform/uikit/UICollectionViewFlowLayout.h"

#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UICollectionViewDelegateFlowLayout.h"

#include <algorithm>

namespace quil_platform {

namespace {
// Lets a line take an item whose width fits up to rounding.
constexpr CGFloat fitTolerance = 1e-9;

// The layout computes every direction as vertical scrolling: lines run along x and stack along
// y. Horizontal scrolling turns sizes and insets before and frames after.
CGSize turned(CGSize size, bool horizontal) { return horizontal ? CGSize{size.height, size.width} : size; }

// Reorders the four edges so that insets of a horizontally scrolling view read as those of a
// vertical one, matching the width and height swap of the size overload.
UIEdgeInsets turned(UIEdgeInsets inset, bool horizontal) {
    return horizontal ? UIEdgeInsets{inset.left, inset.top, inset.right, inset.bottom} : inset;
}

// Clamps each component at zero, e.g. {-5, 20} becomes {0, 20}.
CGSize nonNegative(CGSize size) { return CGSize{std::max<CGFloat>(0, size.width), std::max<CGFloat>(0, size.height)}; }

}  // namespace

// MARK: properties

void UICollectionViewFlowLayout::setScrollDirection(UICollectionViewScrollDirection direction) {
    // Every setter invalidates after storing, so later queries do not return frames computed with
    // the old value.
    scrollDirection_ = direction;
    invalidateLayout();
}

void UICollectionViewFlowLayout::setItemSize(CGSize size) {
    itemSize_ = size;
    invalidateLayout();
}

void UICollectionViewFlowLayout::setMinimumLineSpacing(CGFloat spacing) {
    minimumLineSpacing_ = spacing;
    invalidateLayout();
}

void UICollectionViewFlowLayout::setMinimumInteritemSpacing(CGFloat spacing) {
    minimumInteritemSpacing_ = spacing;
    invalidateLayout();
}

void UICollectionViewFlowLayout::setSectionInset(UIEdgeInsets inset) {
    sectionInset_ = inset;
    invalidateLayout();
}

void UICollectionViewFlowLayout::setHeaderReferenceSize(CGSize size) {
    headerReferenceSize_ = size;
    invalidateLayout();
}

void UICollectionViewFlowLayout::setFooterReferenceSize(CGSize size) {
    footerReferenceSize_ = size;
    invalidateLayout();
}

// MARK: computing the layout

void UICollectionViewFlowLayout::prepareIfNeeded() {
    // Only the frame's size matters; moving the view without resizing keeps the prepared frames.
    auto view = collectionView();
    const CGSize viewSize = view ? view->frame().size : CGSize();
    if (!valid_ || viewSize != preparedViewSize_ || fillsFromTheRight() != preparedFromTheRight_) prepare();
}

void UICollectionViewFlowLayout::prepare() {
    // The size and direction are recorded before the view check, so a layout with no view counts
    // as prepared for a zero size and is not rebuilt on each query.
    valid_ = true;
    sections_.clear();
    contentSize_ = CGSize();
    auto view = collectionView();
    preparedViewSize_ = view ? view->frame().size : CGSize();
    preparedFromTheRight_ = fillsFromTheRight();
    if (!view) return;
    // Null when the delegate lacks the flow-layout protocol; then only this layout's properties
    // apply.
    auto delegate = std::dynamic_pointer_cast<UICollectionViewDelegateFlowLayout>(view->delegate());
    // The width that lines run along: the frame's height when scrolling horizontally.
    const CGFloat width = turned(view->frame().size, isHorizontal()).width;
    const int sectionCount = view->numberOfSections();
    sections_.resize(static_cast<std::size_t>(sectionCount));
    CGFloat top = 0;
    for (int s = 0; s < sectionCount; ++s) top = layoutSection(*view, delegate.get(), s, top, width);
    // The stacked extent lies along the scrolling axis and the other side equals the frame, e.g. a
    // 320x480 frame whose sections end at 900 gives {320, 900} vertical or {900, 480} horizontal.
    contentSize_ = isHorizontal() ? CGSize{top, view->frame().height()} : CGSize{view->frame().width(), top};
}

UICollectionViewFlowLayout::Metrics UICollectionViewFlowLayout::metricsForSection(
    UICollectionView& view, UICollectionViewDelegateFlowLayout* delegate, int section) {
    // Each metric starts as the layout's property and is replaced only by a delegate answer that
    // is not nullopt.
    Metrics metrics;
    metrics.inset = sectionInset_;
    metrics.lineSpacing = minimumLineSpacing_;
    metrics.interitemSpacing = minimumInteritemSpacing_;
    metrics.header = headerReferenceSize_;
    metrics.footer = footerReferenceSize_;
    if (delegate) {
        metrics.inset = delegate->insetForSectionAt(view, *this, section).value_or(metrics.inset);
        metrics.lineSpacing = delegate->minimumLineSpacingForSectionAt(view, *this, section).value_or(metrics.lineSpacing);
        metrics.interitemSpacing =
            delegate->minimumInteritemSpacingForSectionAt(view, *this, section).value_or(metrics.interitemSpacing);
        metrics.header = delegate->referenceSizeForHeaderInSection(view, *this, section).value_or(metrics.header);
        metrics.footer = delegate->referenceSizeForFooterInSection(view, *this, section).value_or(metrics.footer);
    }
    // Insets are turned but not clamped; header and footer sizes are clamped first, then turned.
    metrics.inset = turned(metrics.inset, isHorizontal());
    metrics.header = turned(nonNegative(metrics.header), isHorizontal());
    metrics.footer = turned(nonNegative(metrics.footer), isHorizontal());
    return metrics;
}

std::vector<CGSize> UICollectionViewFlowLayout::itemSizes(UICollectionView& view,
                                                          UICollectionViewDelegateFlowLayout* delegate, int section,
                                                          int count) {
    std::vector<CGSize> sizes;
    sizes.reserve(static_cast<std::size_t>(count));
    for (int item = 0; item < count; ++item) {
        std::optional<CGSize> size;
        // One delegate call per item, with no caching between prepares.
        if (delegate) size = delegate->sizeForItemAt(view, *this, IndexPath::forItem(item, section));
        // Stored turned, so `width` is the extent along the line: in horizontal scrolling a 100x40
        // item becomes {40, 100}.
        sizes.push_back(turned(nonNegative(size.value_or(itemSize_)), isHorizontal()));
    }
    return sizes;
}

// Lays out section `sectionIndex` from `top` (turned coordinates) in a view `width` wide; returns
// where the next section starts.
CGFloat UICollectionViewFlowLayout::layoutSection(UICollectionView& view, UICollectionViewDelegateFlowLayout* delegate,
                                                  int sectionIndex, CGFloat top, CGFloat width) {
    // The order is header, inset top, item lines, inset bottom, footer; `start` and `end` record
    // the section's whole span.
    Section& section = sections_[static_cast<std::size_t>(sectionIndex)];
    const Metrics metrics = metricsForSection(view, delegate, sectionIndex);
    section.start = top;
    // A zero header height, after clamping and turning, means no header attributes at all.
    if (metrics.header.height > 0) {
        section.header = supplementary(UICollectionView::elementKindSectionHeader, sectionIndex,
                                       CGRect(0, top, width, metrics.header.height));
        top += metrics.header.height;
    }
    // A negative count from the data source acts as zero.
    const int count = std::max(0, view.numberOfItems(sectionIndex));
    if (count > 0) {
        const std::vector<CGSize> sizes = itemSizes(view, delegate, sectionIndex, count);
        // Insets wrap only the item lines, so an empty section takes just its header and footer.
        top = layoutLines(section, sectionIndex, sizes, metrics, top + metrics.inset.top, width) + metrics.inset.bottom;
    }
    if (metrics.footer.height > 0) {
        section.footer = supplementary(UICollectionView::elementKindSectionFooter, sectionIndex,
                                       CGRect(0, top, width, metrics.footer.height));
        top += metrics.footer.height;
    }
    section.end = top;
    return top;
}

// Fills lines greedily; returns the bottom of the last line.
CGFloat UICollectionViewFlowLayout::layoutLines(Section& section, int sectionIndex, const std::vector<CGSize>& sizes,
                                                const Metrics& metrics, CGFloat top, CGFloat width) {
    // Lines are filled within the section insets; items still mirror against the full `width`
    // below.
    const CGFloat contentWidth = width - metrics.inset.left - metrics.inset.right;
    const int count = static_cast<int>(sizes.size());
    section.items.reserve(sizes.size());
    CGFloat bottom = top;
    // Each line takes at least one item even if that item is wider than the content width.
    for (int first = 0; first < count;) {
        int last = first;
        CGFloat used = sizes[static_cast<std::size_t>(first)].width;
        while (last + 1 < count) {
            const CGFloat next = used + metrics.interitemSpacing + sizes[static_cast<std::size_t>(last) + 1].width;
            // E.g. content width 300, spacing 10, widths of 100: 100, then 210, then 320 exceeds
            // 300, so the line holds two items and the third starts the next line.
            if (next > contentWidth + fitTolerance) break;
            used = next;
            ++last;
        }
        bottom = placeLine(section, sectionIndex, sizes, first, last, metrics, top, width);
        // Line spacing falls only between lines; the returned bottom excludes it after the last
        // line.
        top = bottom + metrics.lineSpacing;
        first = last + 1;
    }
    return bottom;
}

// Places items first...last on the line starting at `top`; returns the line's bottom.
CGFloat UICollectionViewFlowLayout::placeLine(Section& section, int sectionIndex, const std::vector<CGSize>& sizes,
                                              int first, int last, const Metrics& metrics, CGFloat top, CGFloat width) {
    const CGFloat contentWidth = width - metrics.inset.left - metrics.inset.right;
    CGFloat itemsWidth = 0;
    CGFloat lineHeight = 0;
    for (int item = first; item <= last; ++item) {
        itemsWidth += sizes[static_cast<std::size_t>(item)].width;
        lineHeight = std::max(lineHeight, sizes[static_cast<std::size_t>(item)].height);
    }
    // Items on a line are centred on the line's tallest height.
    const int count = last - first + 1;
    CGFloat x = metrics.inset.left;
    CGFloat gap = 0;
    if (count == 1) {
        // A lone item is centred when it fits; an item too wide stays at the left inset and
        // overflows to the right.
        if (itemsWidth <= contentWidth) x += (contentWidth - itemsWidth) / 2;
    } else {
        // Leftover width is spread evenly between items so the first touches the left inset and
        // the last the right, e.g. width 300 with two 100-wide items gives a gap of 100. Filling
        // ensured the gap is at least the interitem spacing.
        gap = (contentWidth - itemsWidth) / (count - 1);
    }
    for (int item = first; item <= last; ++item) {
        const CGSize size = sizes[static_cast<std::size_t>(item)];
        auto attributes = Attributes::forCell(IndexPath::forItem(item, sectionIndex));
        // Mirrors within the full width, so the left inset becomes the right margin: width 320, x
        // 10 and size 100 give left 210.
        const CGFloat left = preparedFromTheRight_ ? width - x - size.width : x;
        attributes.frame = unturned(CGRect(left, top + (lineHeight - size.height) / 2, size.width, size.height));
        // Items are appended in item order, so `items[i]` is item i, which `preparedItem` relies
        // on.
        section.items.push_back(attributes);
        x += size.width + gap;
    }
    // The line's item range and vertical span are kept along with its frames.
    section.lines.push_back(Line{first, last, top, top + lineHeight});
    return top + lineHeight;
}

UICollectionViewFlowLayout::Attributes UICollectionViewFlowLayout::supplementary(const std::string& kind, int section,
                                                                                  CGRect turnedFrame) const {
    // Section headers and footers use item 0 of their section as their index path.
    auto attributes = Attributes::forSupplementaryView(kind, IndexPath::forItem(0, section));
    attributes.frame = unturned(turnedFrame);
    return attributes;
}

// Mirroring applies only to vertical scrolling; horizontal layouts keep left-to-right order.
bool UICollectionViewFlowLayout::fillsFromTheRight() const { return !isHorizontal() && UIApplication::shared().isRightToLeft(); }

// Undoes the turn by swapping axes: turned (0, 50, 320, 30) becomes (50, 0, 30, 320) in horizontal
// scrolling.
CGRect UICollectionViewFlowLayout::unturned(CGRect frame) const {
    if (!isHorizontal()) return frame;
    return CGRect(frame.minY(), frame.minX(), frame.height(), frame.width());
}

// MARK: queries

CGSize UICollectionViewFlowLayout::collectionViewContentSize() {
    prepareIfNeeded();
    return contentSize_;
}

std::optional<std::vector<UICollectionViewFlowLayout::Attributes>>
UICollectionViewFlowLayout::layoutAttributesForElements(CGRect rect) {
    prepareIfNeeded();
    std::vector<Attributes> elements;
    forEachPreparedElement(rect, [&elements](const Attributes& attributes) { elements.push_back(attributes); });
    return elements;
}

std::optional<UICollectionViewFlowLayout::Attributes> UICollectionViewFlowLayout::layoutAttributesForItem(
    const IndexPath& indexPath) {
    prepareIfNeeded();
    // The pointer refers into `sections_` and becomes invalid at the next prepare, so it is copied
    // out at once.
    const Attributes* attributes = preparedItem(indexPath);
    if (!attributes) return std::nullopt;
    return *attributes;
}

const UICollectionViewFlowLayout::Attributes* UICollectionViewFlowLayout::preparedItem(const IndexPath& indexPath) const {
    // An out-of-range section counts zero items, so any item in it yields nullptr.
    if (indexPath.item < 0 || indexPath.item >= preparedItemCount(indexPath.section)) return nullptr;
    return &sections_[static_cast<std::size_t>(indexPath.section)].items[static_cast<std::size_t>(indexPath.item)];
}

int UICollectionViewFlowLayout::preparedItemCount(int section) const {
    if (section < 0 || section >= static_cast<int>(sections_.size())) return 0;
    return static_cast<int>(sections_[static_cast<std::size_t>(section)].items.size());
}

std::optional<UICollectionViewFlowLayout::Attributes> UICollectionViewFlowLayout::layoutAttributesForSupplementaryView(
    const std::string& kind, const IndexPath& indexPath) {
    prepareIfNeeded();
    if (indexPath.section < 0 || indexPath.section >= static_cast<int>(sections_.size())) return std::nullopt;
    const Section& section = sections_[static_cast<std::size_t>(indexPath.section)];
    // Nullopt when the section got no header or footer because its size along the stacking axis
    // was zero; any other kind gives nullopt.
    if (kind == UICollectionView::elementKindSectionHeader) return section.header;
    if (kind == UICollectionView::elementKindSectionFooter) return section.footer;
    return std::nullopt;
}

// MARK: layout files

bool UICollectionViewFlowLayout::setValueForKey(const std::string& key, const LayoutValue& value) {
    // Copied first so a `sectionInset.*` key changes one edge and keeps the other three.
    UIEdgeInsets inset = sectionInset_;
    if (key == "scrollDirection") {
        // Any value other than the string "horizontal", including a missing one, means vertical.
        setScrollDirection(value.asString().value_or("vertical") == "horizontal"
                               ? UICollectionViewScrollDirection::horizontal
                               : UICollectionViewScrollDirection::vertical);
    } else if (key == "itemSize") {
        // A value that is missing or of the wrong type falls back to a default: a 50x50 item size,
        // spacings of 10, insets of 0, and zero sizes for the rest.
        setItemSize(value.asSize().value_or(CGSize{50, 50}));
    } else if (key == "estimatedItemSize") {
        setEstimatedItemSize(value.asSize().value_or(CGSize()));
    } else if (key == "minimumLineSpacing") {
        setMinimumLineSpacing(value.asNumber().value_or(10));
    } else if (key == "minimumInteritemSpacing") {
        setMinimumInteritemSpacing(value.asNumber().value_or(10));
    } else if (key == "sectionInset.top") {
        inset.top = value.asNumber().value_or(0);
        setSectionInset(inset);
    } else if (key == "sectionInset.left") {
        inset.left = value.asNumber().value_or(0);
        setSectionInset(inset);
    } else if (key == "sectionInset.bottom") {
        inset.bottom = value.asNumber().value_or(0);
        setSectionInset(inset);
    } else if (key == "sectionInset.right") {
        inset.right = value.asNumber().value_or(0);
        setSectionInset(inset);
    } else if (key == "headerReferenceSize") {
        setHeaderReferenceSize(value.asSize().value_or(CGSize()));
    } else if (key == "footerReferenceSize") {
        setFooterReferenceSize(value.asSize().value_or(CGSize()));
    } else {
        // Unknown keys return false, so the caller can try them elsewhere.
        return false;
    }
    return true;
}

}  // namespace quil_platform
