#pragma once

#include "platform/uikit/IndexPath.h"
#include "platform/uikit/ReuseQueue.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UITableViewCell.h"
#include "platform/uikit/UITableViewDataSource.h"
#include "platform/uikit/UITableViewDataSourcePrefetching.h"
#include "platform/uikit/UITableViewDelegate.h"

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

enum class UITableViewStyle { plain, grouped };
enum class UITableViewRowAnimation { fade, right, left, top, bottom, none, middle, automatic };
enum class UITableViewScrollPosition { none, top, middle, bottom };

// A vertical list of rows in sections. The table asks its data source lazily: `reloadData` only
// marks it; its layout pass asks the counts (once per reload) and the cells of the rows inside
// the viewport, dequeuing registered cells with reuse, calls `willDisplayCell` for rows that newly
// enter the viewport (and for every visible row after a reload), and returns cells that leave it
// to the reuse queue. The work of a pass follows the viewport, not the number of rows: with a
// fixed row height nothing is kept per row; per-row heights from the delegate are asked at each
// reload and kept as row offsets.
class UITableView : public UIScrollView {
public:
    // A row height (or delegate answer) that means "the estimated height, else 44".
    static constexpr CGFloat automaticDimension = -1;
    using CellFactory = std::function<std::shared_ptr<UITableViewCell>()>;

    UITableView();
    explicit UITableView(CGRect frame, UITableViewStyle style = UITableViewStyle::plain);
    ~UITableView() override;

    std::string className() const override { return "UITableView"; }
    UITableViewStyle style() const { return style_; }

    // Data source, delegate and prefetching data source are held weakly.
    std::shared_ptr<UITableViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(const std::shared_ptr<UITableViewDataSource>& dataSource);
    std::shared_ptr<UITableViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UITableViewDelegate>& delegate);
    std::shared_ptr<UITableViewDataSourcePrefetching> prefetchDataSource() const { return prefetchDataSource_.lock(); }
    void setPrefetchDataSource(const std::shared_ptr<UITableViewDataSourcePrefetching>& prefetchDataSource);
    // Roles "dataSource", "delegate", "prefetchDataSource": the owner must adopt the protocol.
    bool connectToOwner(const std::string& role, const std::shared_ptr<NibOwner>& owner) override;

    // Cells of a layout file whose root object is the cell (loaded with no owner: the cell's
    // outlets bind to itself; `awakeFromNib` runs once per new cell). Registering an identifier
    // again replaces its registration.
    void registerNib(const std::string& layoutName, const std::shared_ptr<Bundle>& bundle,
                     const std::string& reuseIdentifier);
    // Cells made in code (no `awakeFromNib`).
    void registerClass(const std::string& reuseIdentifier, CellFactory factory);
    template <typename Cell>
    void registerClass(const std::string& reuseIdentifier) {
        registerClass(reuseIdentifier, [] { return std::make_shared<Cell>(); });
    }
    // A cell that left the viewport, else a new one, for the row at `indexPath` (it gets that
    // row's frame). An identifier that was never registered is a programming error.
    std::shared_ptr<UITableViewCell> dequeueReusableCell(const std::string& identifier, const IndexPath& indexPath);
    // Cells of `identifier` waiting for reuse.
    std::size_t reusableCellCount(const std::string& identifier) const { return cells_.waitingCount(identifier); }

    CGFloat rowHeight() const { return rowHeight_; }
    void setRowHeight(CGFloat height);
    CGFloat estimatedRowHeight() const { return estimatedRowHeight_; }
    void setEstimatedRowHeight(CGFloat height);

    // Marks the table: the next layout pass asks the counts and shows the visible rows anew.
    void reloadData();
    // Inserts rows that the data source already counts. The counts are checked like the platform
    // does: after the insertion each section must hold its former rows plus the inserted ones; a
    // mismatch (or a row outside the new counts) is a programming error that stops the program.
    // With a reload pending there is nothing to check: the reload shows the rows.
    void insertRows(const std::vector<IndexPath>& indexPaths,
                    UITableViewRowAnimation animation = UITableViewRowAnimation::automatic);

    // The table's counts, asked from the data source when a reload is pending.
    int numberOfSections();
    int numberOfRows(int section);
    // Where a row sits in content coordinates (empty outside the counts).
    CGRect rectForRow(const IndexPath& indexPath);

    // A view below the last row, as wide as the table; its height counts in the content size,
    // also while it is hidden.
    std::shared_ptr<UIView> tableFooterView() const { return footerView_; }
    void setTableFooterView(const std::shared_ptr<UIView>& footer);

    // The rows built by the last layout pass: those inside the viewport.
    std::vector<std::shared_ptr<UITableViewCell>> visibleCells() const;
    std::vector<IndexPath> indexPathsForVisibleRows() const;
    // The cell of a row inside the viewport; nullptr for any other row (nothing is built).
    std::shared_ptr<UITableViewCell> cellForRow(const IndexPath& indexPath) const;
    std::optional<IndexPath> indexPathForCell(const UITableViewCell& cell) const;
    // Moves the viewport so the row shows at `position` (none: the least move) and lays out.
    void scrollToRow(const IndexPath& indexPath, UITableViewScrollPosition position, bool animated = false);

    bool allowsSelection() const { return allowsSelection_; }
    void setAllowsSelection(bool allows) { allowsSelection_ = allows; }
    std::optional<IndexPath> indexPathForSelectedRow() const { return selectedRow_; }
    // Code selection: no delegate call.
    void selectRow(const std::optional<IndexPath>& indexPath, bool animated = false,
                   UITableViewScrollPosition position = UITableViewScrollPosition::none);
    void deselectRow(const IndexPath& indexPath, bool animated = false);
    // A person taps a row: selects it and tells the delegate. Nothing happens (false) for a row
    // outside the viewport, a cell that cannot receive input (hidden, user interaction off, also
    // on the table) or a table that allows no selection.
    bool simulateSelectRow(const IndexPath& indexPath);

    void layoutSubviews() override;
    void setFrame(CGRect frame) override;

    // Keys: "rowHeight", "estimatedRowHeight", "allowsSelection", "separatorStyle" (kept as text),
    // "style" ("plain", "grouped"), and the scroll view's.
    bool setValueForKey(const std::string& key, const LayoutValue& value) override;
    const std::string& separatorStyle() const { return separatorStyle_; }

    static void registerWithLoader();

private:
    struct Section {
        int rows = 0;
        CGFloat top = 0;
        CGFloat height = 0;
        // With per-row heights: the offset of each row inside the section, then the section's
        // height (rows + 1 entries). Empty with a fixed height.
        std::vector<CGFloat> rowTops;
    };

    void loadCountsIfNeeded();
    // The data source's row count of each of its sections (none without a data source).
    std::vector<int> askRowCounts();
    void computeRowGeometry();
    std::optional<CGFloat> delegateHeight(const IndexPath& indexPath);
    CGFloat resolvedHeight(CGFloat height) const;
    CGFloat fixedRowHeight() const;
    bool isValid(const IndexPath& indexPath) const;
    CGFloat rowOffset(const Section& section, int row) const;
    CGFloat heightOfRow(const Section& section, int row) const;
    CGRect frameOfRow(const IndexPath& indexPath) const;
    std::pair<int, int> rowRange(const Section& section, CGFloat top, CGFloat bottom) const;
    std::vector<IndexPath> rowsInViewport() const;
    void recycle(const std::shared_ptr<UITableViewCell>& cell);
    void recycleAllVisibleCells();
    void updateVisibleCells(const std::vector<IndexPath>& rows);
    bool showRow(const IndexPath& indexPath);
    void placeFooter();
    void updateContentSize();
    void prefetchBelow(const std::vector<IndexPath>& visibleRows);
    void shiftAfterInsertion(const ListInsertion& insertion);

    std::weak_ptr<UITableViewDataSource> dataSource_;
    std::weak_ptr<UITableViewDelegate> delegate_;
    std::weak_ptr<UITableViewDataSourcePrefetching> prefetchDataSource_;
    ReuseQueue<UITableViewCell> cells_;
    std::vector<Section> sections_;
    std::map<IndexPath, std::shared_ptr<UITableViewCell>> visible_;
    std::set<IndexPath> prefetched_;
    std::shared_ptr<UIView> footerView_;
    std::optional<IndexPath> selectedRow_;
    std::string separatorStyle_ = "singleLine";
    UITableViewStyle style_ = UITableViewStyle::plain;
    CGFloat rowHeight_ = 44;
    CGFloat estimatedRowHeight_ = 0;
    CGFloat rowsHeight_ = 0;
    std::uint64_t dataGeneration_ = 0;
    bool perRowHeights_ = false;
    bool countsStale_ = true;
    bool displayStale_ = true;
    bool inLayout_ = false;
    bool allowsSelection_ = true;
};

}  // namespace quil_platform
