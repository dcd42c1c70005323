#pragma once

#include "platform/uikit/UICollectionViewLayout.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace quil_platform {

class UICollectionViewDelegateFlowLayout;

enum class UICollectionViewScrollDirection { vertical, horizontal };

// The line-based layout of a collection view. For vertical scrolling, items fill a line while
// their widths and the minimum inter-item spacings fit the content width (the frame width less
// the section insets); a line of two or more items is justified (the first at the left inset, the
// last ending at the right inset, the extra space spread evenly between them); a single item is
// centred (or put at the left inset when it is wider than the content width); the line is as high
// as its tallest item and every item is centred vertically in it; lines are `minimumLineSpacing`
// apart. A section is its header (as wide as the view, `headerReferenceSize` high), its top
// inset, its lines, its bottom inset, then its footer; a section without items has only its header
// and footer. Horizontal scrolling is the same with the axes swapped. When the application's
// layout direction is right to left, vertical layouts fill their lines from the right: every item
// frame is mirrored within the view's width, as the platform flips a flow layout. A horizontal one
// keeps its frames and asks the collection view to show them mirrored
// (`flipsHorizontallyInOppositeLayoutDirection`), so its first item sits on the right and
// scrolling forward reveals the items to the left, while offsets keep counting from the start.
//
// Sizes and metrics come from the collection view's delegate when it adopts
// UICollectionViewDelegateFlowLayout and answers, else from the properties. The layout is computed
// once per invalidation (reload, insertion, a property change, a new collection view size) and
// queried with a binary search over the lines, so a query costs what it returns.
class UICollectionViewFlowLayout : public UICollectionViewLayout {
public:
    UICollectionViewFlowLayout() = default;

    std::string className() const override { return "UICollectionViewFlowLayout"; }

    UICollectionViewScrollDirection scrollDirection() const { return scrollDirection_; }
    void setScrollDirection(UICollectionViewScrollDirection direction);
    CGSize itemSize() const { return itemSize_; }
    void setItemSize(CGSize size);
    // Kept for layout files; items are not self-sized.
    CGSize estimatedItemSize() const { return estimatedItemSize_; }
    void setEstimatedItemSize(CGSize size) { estimatedItemSize_ = size; }
    CGFloat minimumLineSpacing() const { return minimumLineSpacing_; }
    void setMinimumLineSpacing(CGFloat spacing);
    CGFloat minimumInteritemSpacing() const { return minimumInteritemSpacing_; }
    void setMinimumInteritemSpacing(CGFloat spacing);
    UIEdgeInsets sectionInset() const { return sectionInset_; }
    void setSectionInset(UIEdgeInsets inset);
    CGSize headerReferenceSize() const { return headerReferenceSize_; }
    void setHeaderReferenceSize(CGSize size);
    CGSize footerReferenceSize() const { return footerReferenceSize_; }
    void setFooterReferenceSize(CGSize size);

    void prepare() override;
    void invalidateLayout() override { valid_ = false; }
    CGSize collectionViewContentSize() override;
    std::optional<std::vector<Attributes>> layoutAttributesForElements(CGRect rect) override;
    std::optional<Attributes> layoutAttributesForItem(const IndexPath& indexPath) override;
    std::optional<Attributes> layoutAttributesForSupplementaryView(const std::string& kind,
                                                                   const IndexPath& indexPath) override;
    bool flipsHorizontallyInOppositeLayoutDirection() const override { return isHorizontal(); }

    // Keys: "scrollDirection" ("vertical", "horizontal"), "itemSize", "estimatedItemSize",
    // "minimumLineSpacing", "minimumInteritemSpacing", "sectionInset.top", "sectionInset.left",
    // "sectionInset.bottom", "sectionInset.right", "headerReferenceSize", "footerReferenceSize".
    bool setValueForKey(const std::string& key, const LayoutValue& value) override;

protected:
    // For layouts that build on this one: lays out again if the results are stale, then reads the
    // prepared layout without copying it. The readers do not prepare: call prepareIfNeeded (or a
    // query, which does) first in the same query.
    void prepareIfNeeded();
    // The item's attributes as prepared; none outside the prepared items.
    const Attributes* preparedItem(const IndexPath& indexPath) const;
    int preparedItemCount(int section) const;
    int preparedSectionCount() const { return static_cast<int>(sections_.size()); }
    // Calls `visit` with each prepared element whose frame intersects `rect`, in the order
    // layoutAttributesForElements lists them.
    template <typename Visit>
    void forEachPreparedElement(CGRect rect, Visit&& visit) const;

private:
    // A line (a column when scrolling horizontally): its items and its extent along the scroll axis.
    struct Line {
        int firstItem = 0;
        int lastItem = 0;
        CGFloat start = 0;
        CGFloat end = 0;
    };
    struct Section {
        std::vector<Attributes> items;
        std::vector<Line> lines;
        std::optional<Attributes> header;
        std::optional<Attributes> footer;
        CGFloat start = 0;
        CGFloat end = 0;
    };
    // The metrics of one section, turned so that lines always run along x and stack along y.
    struct Metrics {
        UIEdgeInsets inset;
        CGFloat lineSpacing = 0;
        CGFloat interitemSpacing = 0;
        CGSize header;
        CGSize footer;
    };

    bool isHorizontal() const { return scrollDirection_ == UICollectionViewScrollDirection::horizontal; }
    bool fillsFromTheRight() const;
    Metrics metricsForSection(UICollectionView& view, UICollectionViewDelegateFlowLayout* delegate, int section);
    std::vector<CGSize> itemSizes(UICollectionView& view, UICollectionViewDelegateFlowLayout* delegate, int section,
                                  int count);
    CGFloat layoutSection(UICollectionView& view, UICollectionViewDelegateFlowLayout* delegate, int section,
                          CGFloat top, CGFloat width);
    CGFloat layoutLines(Section& section, int sectionIndex, const std::vector<CGSize>& sizes, const Metrics& metrics,
                        CGFloat top, CGFloat width);
    CGFloat placeLine(Section& section, int sectionIndex, const std::vector<CGSize>& sizes, int first, int last,
                      const Metrics& metrics, CGFloat top, CGFloat width);
    Attributes supplementary(const std::string& kind, int section, CGRect turnedFrame) const;
    CGRect unturned(CGRect turned) const;
    template <typename Visit>
    void forEachElementOfSection(const Section& section, CGRect rect, Visit& visit) const;

    UICollectionViewScrollDirection scrollDirection_ = UICollectionViewScrollDirection::vertical;
    CGSize itemSize_{50, 50};
    CGSize estimatedItemSize_;
    CGFloat minimumLineSpacing_ = 10;
    CGFloat minimumInteritemSpacing_ = 10;
    UIEdgeInsets sectionInset_;
    CGSize headerReferenceSize_;
    CGSize footerReferenceSize_;

    std::vector<Section> sections_;
    CGSize contentSize_;
    CGSize preparedViewSize_;
    bool preparedFromTheRight_ = false;
    bool valid_ = false;
};

template <typename Visit>
void UICollectionViewFlowLayout::forEachPreparedElement(CGRect rect, Visit&& visit) const {
    const CGFloat start = isHorizontal() ? rect.minX() : rect.minY();
    const CGFloat end = isHorizontal() ? rect.maxX() : rect.maxY();
    for (const Section& section : sections_) {
        if (section.start >= end) break;
        if (section.end <= start) continue;
        forEachElementOfSection(section, rect, visit);
    }
}

template <typename Visit>
void UICollectionViewFlowLayout::forEachElementOfSection(const Section& section, CGRect rect, Visit& visit) const {
    const CGFloat start = isHorizontal() ? rect.minX() : rect.minY();
    const CGFloat end = isHorizontal() ? rect.maxX() : rect.maxY();
    if (section.header && section.header->frame.intersects(rect)) visit(*section.header);
    auto line = std::partition_point(section.lines.begin(), section.lines.end(),
                                     [start](const Line& l) { return l.end <= start; });
    for (; line != section.lines.end() && line->start < end; ++line) {
        for (int item = line->firstItem; item <= line->lastItem; ++item) {
            const Attributes& attributes = section.items[static_cast<std::size_t>(item)];
            if (attributes.frame.intersects(rect)) visit(attributes);
        }
    }
    if (section.footer && section.footer->frame.intersects(rect)) visit(*section.footer);
}

}  // namespace quil_platform
