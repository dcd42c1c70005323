#pragma once

#include "platform/uikit/IndexPath.h"
#include "platform/uikit/ReuseQueue.h"
#include "platform/uikit/UICollectionReusableView.h"
#include "platform/uikit/UICollectionViewCell.h"
#include "platform/uikit/UICollectionViewDataSource.h"
#include "platform/uikit/UICollectionViewDelegate.h"
#include "platform/uikit/UICollectionViewLayout.h"
#include "platform/uikit/UIScrollView.h"

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quil_platform {

class Bundle;
class ListInsertion;

enum class UICollectionViewScrollPosition { none, top, centeredVertically, bottom, left, centeredHorizontally, right };

// A scrolling view of items in sections, placed by its layout (a flow layout unless another is
// given). Like a table it asks its data source lazily: `reloadData` only marks it; its layout
// pass asks the counts, then the cells and supplementary views of the elements the layout puts
// inside the viewport, dequeuing registered views with reuse, calls `willDisplayCell` for items
// that newly enter the viewport (and for every visible item after a reload), and returns views
// that leave it to their reuse queues.
class UICollectionView : public UIScrollView {
public:
    static constexpr const char* elementKindSectionHeader = "UICollectionElementKindSectionHeader";
    static constexpr const char* elementKindSectionFooter = "UICollectionElementKindSectionFooter";
    using CellFactory = std::function<std::shared_ptr<UICollectionViewCell>()>;
    using ViewFactory = std::function<std::shared_ptr<UICollectionReusableView>()>;

    UICollectionView();
    // A null layout means a new flow layout.
    explicit UICollectionView(CGRect frame, std::shared_ptr<UICollectionViewLayout> layout = nullptr);
    ~UICollectionView() override;

    std::string className() const override { return "UICollectionView"; }

    // The layout learns this view when the view is first used after its creation.
    std::shared_ptr<UICollectionViewLayout> collectionViewLayout();
    void setCollectionViewLayout(std::shared_ptr<UICollectionViewLayout> layout);

    // Data source and delegate are held weakly.
    std::shared_ptr<UICollectionViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(const std::shared_ptr<UICollectionViewDataSource>& dataSource);
    std::shared_ptr<UICollectionViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UICollectionViewDelegate>& delegate);
    // Roles "dataSource", "delegate": the owner must adopt the protocol.
    bool connectToOwner(const std::string& role, const std::shared_ptr<NibOwner>& owner) override;

    // Cells of a layout file whose root object is the cell (loaded with no owner; `awakeFromNib`
    // runs once per new cell), or made in code. Registering an identifier again replaces it.
    void registerNib(const std::string& layoutName, const std::shared_ptr<Bundle>& bundle,
                     const std::string& reuseIdentifier);
    void registerClass(const std::string& reuseIdentifier, CellFactory factory);
    template <typename Cell>
    void registerClass(const std::string& reuseIdentifier) {
        registerClass(reuseIdentifier, [] { return std::make_shared<Cell>(); });
    }
    // Supplementary views (section headers and footers) of a kind.
    void registerSupplementaryNib(const std::string& layoutName, const std::shared_ptr<Bundle>& bundle,
                                  const std::string& kind, const std::string& reuseIdentifier);
    void registerSupplementaryClass(const std::string& kind, const std::string& reuseIdentifier, ViewFactory factory);
    // A view that left the viewport, else a new one. An identifier never registered is a
    // programming error.
    std::shared_ptr<UICollectionViewCell> dequeueReusableCell(const std::string& identifier, const IndexPath& indexPath);
    std::shared_ptr<UICollectionReusableView> dequeueReusableSupplementaryView(const std::string& kind,
                                                                               const std::string& identifier,
                                                                               const IndexPath& indexPath);
    std::size_t reusableCellCount(const std::string& identifier) const { return cells_.waitingCount(identifier); }

    // Marks the collection: the next layout pass asks the counts and shows the visible items anew.
    void reloadData();
    // Inserts items that the data source already counts; the counts are checked like a table's
    // (a mismatch stops the program). With a reload pending there is nothing to check.
    void insertItems(const std::vector<IndexPath>& indexPaths);

    // The collection's counts, asked from the data source when a reload is pending.
    int numberOfSections();
    int numberOfItems(int section);

    // The elements built by the last layout pass: those inside the viewport.
    std::vector<std::shared_ptr<UICollectionViewCell>> visibleCells() const;
    std::vector<IndexPath> indexPathsForVisibleItems() const;
    // The cell of an item inside the viewport; nullptr for any other item (nothing is built).
    std::shared_ptr<UICollectionViewCell> cellForItem(const IndexPath& indexPath) const;
    std::shared_ptr<UICollectionReusableView> supplementaryView(const std::string& kind, const IndexPath& indexPath) const;
    std::optional<IndexPath> indexPathForCell(const UICollectionViewCell& cell) const;
    std::optional<UICollectionViewLayoutAttributes> layoutAttributesForItem(const IndexPath& indexPath);
    // Moves the viewport so the item shows at `position` (none: the least move) and lays out.
    void scrollToItem(const IndexPath& indexPath, UICollectionViewScrollPosition position, bool animated = false);

    bool allowsSelection() const { return allowsSelection_; }
    void setAllowsSelection(bool allows) { allowsSelection_ = allows; }
    std::vector<IndexPath> indexPathsForSelectedItems() const;
    // Code selection: no delegate call. One item is selected at a time.
    void selectItem(const IndexPath& indexPath, bool animated = false);
    void deselectItem(const IndexPath& indexPath, bool animated = false);
    // A person taps an item: selects it and tells the delegate. Nothing happens (false) for an
    // item outside the viewport, a cell that cannot receive input or a collection that allows
    // no selection.
    bool simulateSelectItem(const IndexPath& indexPath);

    void layoutSubviews() override;
    void setFrame(CGRect frame) override;

    // Keys: "collectionViewLayout" (a layout class name; name it before the layout's keys),
    // "layout.<key>" (a key of the layout, e.g. "layout.itemSize"), "allowsSelection", and the
    // scroll view's.
    bool setValueForKey(const std::string& key, const LayoutValue& value) override;

    static void registerWithLoader();

private:
    struct ElementKey {
        UICollectionElementCategory category = UICollectionElementCategory::cell;
        std::string kind;
        IndexPath indexPath;
        auto operator<=>(const ElementKey&) const = default;
    };

    // Where an element whose layout frame is `layoutFrame` shows: mirrored in a right-to-left
    // interface when the layout flips.
    CGRect shownFrame(CGRect layoutFrame);

    static std::string supplementaryQueueKey(const std::string& kind, const std::string& identifier);
    static ElementKey keyFor(const UICollectionViewLayoutAttributes& attributes);
    void attachLayout();
    void loadCountsIfNeeded();
    // The data source's item count of each of its sections (none without a data source).
    std::vector<int> askItemCounts();
    void invalidateLayout();
    void recycle(const ElementKey& key, const std::shared_ptr<UICollectionReusableView>& view);
    void recycleAllVisibleViews();
    void updateVisibleElements(const std::vector<UICollectionViewLayoutAttributes>& elements);
    bool showElement(const ElementKey& key, const UICollectionViewLayoutAttributes& attributes);
    bool showCell(const ElementKey& key, const UICollectionViewLayoutAttributes& attributes);
    bool showSupplementaryView(const ElementKey& key, const UICollectionViewLayoutAttributes& attributes);
    void shiftAfterInsertion(const ListInsertion& insertion);

    std::shared_ptr<UICollectionViewLayout> layout_;
    std::weak_ptr<UICollectionViewDataSource> dataSource_;
    std::weak_ptr<UICollectionViewDelegate> delegate_;
    ReuseQueue<UICollectionViewCell> cells_;
    ReuseQueue<UICollectionReusableView> supplementaryViews_;
    std::vector<int> itemCounts_;
    std::map<ElementKey, std::shared_ptr<UICollectionReusableView>> visible_;
    std::set<IndexPath> selected_;
    std::uint64_t dataGeneration_ = 0;
    bool countsStale_ = true;
    bool displayStale_ = true;
    bool inLayout_ = false;
    bool allowsSelection_ = true;
};

}  // namespace quil_platform
