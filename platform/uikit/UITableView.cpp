/*
 * Implements a table that loads lazily. reloadData and the setters only mark the counts and the
 * display as stale and ask for layout. layoutSubviews then calls loadCountsIfNeeded, which asks
 * the data source for its counts and builds each Section's geometry, and asks for cells only for
 * the rows that rowsInViewport finds. A row's height is either one fixed height, or, when the
 * delegate answers a height for the first row, a running list of rowTops per section that is
 * searched by binary search. visible_ maps each shown row to its cell and backs cellForRow and
 * selection updates. dataGeneration_ counts data changes, so a pass whose callbacks reload or
 * insert stops and asks for another pass.
 */
#include "platform/uikit/UITableView.h"

#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/ListInsertion.h"
#include "platform/uikit/NibOwner.h"
#include "platform/uikit/ProgrammingError.h"

#include <algorithm>
#include <cmath>

namespace quil_platform {

namespace {
// Used for automaticDimension when there is no positive estimate, and for a "rowHeight" key whose
// value is not a number.
constexpr CGFloat defaultRowHeight = 44;
constexpr ListInsertion::Nouns tableNouns{"table view", "row"};
}  // namespace

UITableView::UITableView() : UITableView(CGRect()) {}

UITableView::UITableView(CGRect frame, UITableViewStyle style) : UIScrollView(frame), style_(style) {
    setAlwaysBounceVertical(true);  // a table can be pulled even when its rows are few
}

UITableView::~UITableView() = default;

void UITableView::registerWithLoader() { LayoutLoader::registerClass<UITableView>("UITableView"); }

void UITableView::setDataSource(const std::shared_ptr<UITableViewDataSource>& dataSource) {
    dataSource_ = dataSource;
    // The reload also clears the selection, and it makes the next layout pass ask the new source
    // for counts and cells.
    reloadData();
}

void UITableView::setDelegate(const std::shared_ptr<UITableViewDelegate>& delegate) {
    delegate_ = delegate;
    reloadData();  // row heights may come from the new delegate
}

void UITableView::setPrefetchDataSource(const std::shared_ptr<UITableViewDataSourcePrefetching>& prefetchDataSource) {
    // No reload here: rows already in prefetched_ stay there until the next count load, so the new
    // source is told only about rows not yet sent.
    prefetchDataSource_ = prefetchDataSource;
}

// For a known role the result is what connectAs returns; any other role returns false.
bool UITableView::connectToOwner(const std::string& role, const std::shared_ptr<NibOwner>& owner) {
    if (role == "dataSource")
        return NibOwner::connectAs<UITableViewDataSource>(owner, [this](const auto& adopter) { setDataSource(adopter); });
    if (role == "delegate")
        return NibOwner::connectAs<UITableViewDelegate>(owner, [this](const auto& adopter) { setDelegate(adopter); });
    if (role == "prefetchDataSource") {
        return NibOwner::connectAs<UITableViewDataSourcePrefetching>(
            owner, [this](const auto& adopter) { setPrefetchDataSource(adopter); });
    }
    return false;
}

// MARK: registration and reuse

void UITableView::registerNib(const std::string& layoutName, const std::shared_ptr<Bundle>& bundle,
                              const std::string& reuseIdentifier) {
    cells_.registerFactory(reuseIdentifier, ReuseQueue<UITableViewCell>::layoutFileFactory(layoutName, bundle, "UITableViewCell"));
}

void UITableView::registerClass(const std::string& reuseIdentifier, CellFactory factory) {
    cells_.registerFactory(reuseIdentifier, std::move(factory));
}

std::shared_ptr<UITableViewCell> UITableView::dequeueReusableCell(const std::string& identifier,
                                                                  const IndexPath& indexPath) {
    auto cell = cells_.dequeueForUse(identifier, identifier,
                                     "unable to dequeue a cell with identifier " + identifier +
                                         " - must register a nib or a class for the identifier");
    // Only a row inside the current counts gets a frame; for any other index path the cell keeps
    // the frame it had.
    if (isValid(indexPath)) cell->setFrame(frameOfRow(indexPath));
    return cell;
}

// MARK: counts and geometry

void UITableView::setRowHeight(CGFloat height) {
    rowHeight_ = height;
    // A new height changes every row offset, so the geometry is rebuilt through a full reload,
    // which also drops the selection.
    reloadData();
}

void UITableView::setEstimatedRowHeight(CGFloat height) {
    estimatedRowHeight_ = height;
    reloadData();
}

void UITableView::reloadData() {
    countsStale_ = true;
    displayStale_ = true;
    // Row identities may change with the reload, so any selection is dropped rather than kept on a
    // row that may now be a different item.
    selectedRow_.reset();
    // A layout pass in progress compares this counter to tell that the data changed during its
    // callbacks.
    ++dataGeneration_;
    setNeedsLayout();
}

int UITableView::numberOfSections() {
    loadCountsIfNeeded();
    return static_cast<int>(sections_.size());
}

int UITableView::numberOfRows(int section) {
    loadCountsIfNeeded();
    // A section outside the counts reports 0 rows instead of failing.
    if (section < 0 || section >= static_cast<int>(sections_.size())) return 0;
    return sections_[static_cast<std::size_t>(section)].rows;
}

CGRect UITableView::rectForRow(const IndexPath& indexPath) {
    loadCountsIfNeeded();
    return isValid(indexPath) ? frameOfRow(indexPath) : CGRect();
}

void UITableView::loadCountsIfNeeded() {
    if (!countsStale_) return;
    // Cleared before asking, so a data source that calls back into numberOfSections or
    // numberOfRows starts no second load; it sees the previous counts.
    countsStale_ = false;
    // Prefetch bookkeeping is tied to the old counts, so each load starts with no rows marked as
    // sent.
    prefetched_.clear();
    const std::vector<int> counts = askRowCounts();
    sections_.assign(counts.size(), Section());
    for (std::size_t s = 0; s < counts.size(); ++s) sections_[s].rows = counts[s];
    computeRowGeometry();
}

std::vector<int> UITableView::askRowCounts() {
    auto dataSource = dataSource_.lock();
    const int sections = dataSource ? std::max(0, dataSource->numberOfSections(*this)) : 0;
    std::vector<int> counts;
    counts.reserve(static_cast<std::size_t>(sections));
    for (int s = 0; s < sections; ++s) counts.push_back(std::max(0, dataSource->numberOfRowsInSection(*this, s)));
    return counts;
}

CGFloat UITableView::resolvedHeight(CGFloat height) const {
    // automaticDimension (-1) becomes the estimate when it is positive, else 44; any other
    // negative height becomes 0. Example: with estimatedRowHeight_ 60, -1 gives 60; -5 gives 0.
    if (height == automaticDimension) return estimatedRowHeight_ > 0 ? estimatedRowHeight_ : defaultRowHeight;
    return std::max<CGFloat>(0, height);
}

CGFloat UITableView::fixedRowHeight() const { return resolvedHeight(rowHeight_); }

// nullopt without a delegate, and also when the delegate itself answers nullopt for the row.
std::optional<CGFloat> UITableView::delegateHeight(const IndexPath& indexPath) {
    auto delegate = delegate_.lock();
    if (!delegate) return std::nullopt;
    return delegate->heightForRowAt(*this, indexPath);
}

// Asks the delegate about the first row of the first non-empty section. If that answer is nullopt,
// every row uses the fixed height and nothing is stored per row. Otherwise each row is asked
// exactly once, with the first answer reused. Example: 3 rows answering 10, nullopt, 30 with
// rowHeight_ 44 give rowTops 0, 10, 54, 84 and a height of 84.
void UITableView::computeRowGeometry() {
    // The first row tells whether the delegate gives heights at all.
    std::optional<CGFloat> firstHeight;
    for (std::size_t s = 0; s < sections_.size(); ++s) {
        if (sections_[s].rows == 0) continue;
        firstHeight = delegateHeight(IndexPath::forRow(0, static_cast<int>(s)));
        break;
    }
    // Decided by the first row alone: when it answers nullopt, the later rows are never asked,
    // even if the delegate would answer for them.
    perRowHeights_ = firstHeight.has_value();
    CGFloat top = 0;
    bool firstAsked = false;
    for (std::size_t s = 0; s < sections_.size(); ++s) {
        Section& section = sections_[s];
        section.top = top;
        section.rowTops.clear();
        if (perRowHeights_) {
            section.rowTops.reserve(static_cast<std::size_t>(section.rows) + 1);
            CGFloat offset = 0;
            for (int row = 0; row < section.rows; ++row) {
                section.rowTops.push_back(offset);
                std::optional<CGFloat> height;
                if (!firstAsked) {
                    height = firstHeight;
                    firstAsked = true;
                } else {
                    height = delegateHeight(IndexPath::forRow(row, static_cast<int>(s)));
                }
                // A row the delegate leaves unanswered falls back to rowHeight_, which then goes
                // through resolvedHeight like any answer.
                offset += resolvedHeight(height.value_or(rowHeight_));
            }
            section.rowTops.push_back(offset);
            section.height = offset;
        } else {
            // With a fixed height, for example, 5 rows of 44 give 220 and no per-row storage.
            section.height = section.rows * fixedRowHeight();
        }
        top += section.height;
    }
    // The total height of all rows; the footer is placed at this y and adds its height to the
    // content size.
    rowsHeight_ = top;
}

// Checks against the sections_ already loaded and loads nothing, so callers must have loaded the
// counts first.
bool UITableView::isValid(const IndexPath& indexPath) const {
    if (indexPath.section < 0 || indexPath.section >= static_cast<int>(sections_.size())) return false;
    return indexPath.row() >= 0 && indexPath.row() < sections_[static_cast<std::size_t>(indexPath.section)].rows;
}

// Precondition: row must lie in 0...section.rows, because the rowTops index is not checked.
CGFloat UITableView::rowOffset(const Section& section, int row) const {
    if (!section.rowTops.empty()) return section.rowTops[static_cast<std::size_t>(row)];
    return row * fixedRowHeight();
}

CGFloat UITableView::heightOfRow(const Section& section, int row) const {
    if (!section.rowTops.empty()) {
        const auto index = static_cast<std::size_t>(row);
        return section.rowTops[index + 1] - section.rowTops[index];
    }
    return fixedRowHeight();
}

// Precondition: isValid(indexPath). The width follows the table's current frame, so cells are laid
// out again when the table resizes.
CGRect UITableView::frameOfRow(const IndexPath& indexPath) const {
    const Section& section = sections_[static_cast<std::size_t>(indexPath.section)];
    return CGRect(0, section.top + rowOffset(section, indexPath.row()), frame().width(),
                  heightOfRow(section, indexPath.row()));
}

// The first and last row of `section` that overlap [top, bottom) in content coordinates; an empty
// range when first > last.
std::pair<int, int> UITableView::rowRange(const Section& section, CGFloat top, CGFloat bottom) const {
    const CGFloat from = top - section.top;
    const CGFloat to = bottom - section.top;
    if (!section.rowTops.empty()) {
        const auto begin = section.rowTops.begin();
        // first counts the row bottoms (rowTops[1...]) that are at or above `from`; last is the
        // index of the first row top at or below `to`, minus one. Example: rowTops 0, 10, 54, 84
        // with from 20 and to 60 give first 1 and last 2.
        const int first = static_cast<int>(std::upper_bound(begin + 1, section.rowTops.end(), from) - (begin + 1));
        const int last = static_cast<int>(std::lower_bound(begin, begin + section.rows, to) - begin) - 1;
        return {first, last};
    }
    const CGFloat height = fixedRowHeight();
    // With a height of 0 or less no row can overlap the range, so an empty range is returned.
    if (height <= 0) return {0, -1};
    // Example: height 44, from 50, to 100: first is floor(50/44) = 1, and last is ceil(100/44) - 1
    // = 2, limited to rows - 1.
    const int first = std::max(0, static_cast<int>(std::floor(from / height)));
    const int last = std::min(section.rows - 1, static_cast<int>(std::ceil(to / height)) - 1);
    return {first, last};
}

std::vector<IndexPath> UITableView::rowsInViewport() const {
    std::vector<IndexPath> rows;
    const CGFloat top = contentOffset().y;
    const CGFloat bottom = top + frame().height();
    // A viewport of zero or negative height shows no rows.
    if (bottom <= top) return rows;
    for (std::size_t s = 0; s < sections_.size(); ++s) {
        const Section& section = sections_[s];
        // Sections are stored top to bottom, so the scan ends at the first section that starts
        // below the viewport.
        if (section.top >= bottom) break;
        if (section.rows == 0 || section.top + section.height <= top) continue;
        const auto [first, last] = rowRange(section, top, bottom);
        // Rows of zero height fall inside the range but are skipped, so they never get a cell or a
        // willDisplayCell call.
        for (int row = first; row <= last; ++row)
            if (heightOfRow(section, row) > 0) rows.push_back(IndexPath::forRow(row, static_cast<int>(s)));
    }
    return rows;
}

// MARK: layout pass

void UITableView::setFrame(CGRect frame) {
    // Compared before the base setFrame, because afterwards frame() already returns the new width.
    const bool widthChanged = frame.width() != this->frame().width();
    UIScrollView::setFrame(frame);
    if (widthChanged && footerView_) placeFooter();
}

void UITableView::layoutSubviews() {
    if (inLayout_) {  // a callback asked for layout while rows were being built
        setNeedsLayout();
        return;
    }
    // Set for the whole pass, so data source and delegate callbacks that trigger layout only
    // schedule another pass.
    inLayout_ = true;
    loadCountsIfNeeded();
    if (displayStale_) {
        displayStale_ = false;
        // After a reload every visible cell goes back to the queue, so each visible row is asked
        // for again and gets willDisplayCell again.
        recycleAllVisibleCells();
    }
    updateContentSize();
    const std::vector<IndexPath> rows = rowsInViewport();
    updateVisibleCells(rows);
    placeFooter();
    updateContentSize();
    // Runs after the cells are built, so prefetching looks beyond the rows that are actually
    // shown.
    prefetchBelow(rows);
    inLayout_ = false;
}

void UITableView::updateVisibleCells(const std::vector<IndexPath>& rows) {
    const std::set<IndexPath> wanted(rows.begin(), rows.end());
    // Cells of rows that left the viewport are recycled first, so dequeueReusableCell can hand
    // them back while the new rows are built.
    std::erase_if(visible_, [&](const auto& entry) {
        if (wanted.count(entry.first) != 0) return false;
        recycle(entry.second);
        return true;
    });
    // A snapshot of the counter: a reload or insertion made from a callback changes it, and the
    // loop stops building rows against old geometry.
    const std::uint64_t generation = dataGeneration_;
    for (const IndexPath& row : rows) {
        auto shown = visible_.find(row);
        if (shown != visible_.end()) {
            shown->second->setFrame(frameOfRow(row));
            continue;
        }
        if (!showRow(row) || generation != dataGeneration_) {
            setNeedsLayout();  // the data changed under the pass: the next pass starts over
            return;
        }
    }
}

bool UITableView::showRow(const IndexPath& indexPath) {
    auto dataSource = dataSource_.lock();
    if (!dataSource) return false;
    auto cell = dataSource->cellForRowAt(*this, indexPath);
    // The message names the row through ListInsertion::describe.
    if (!cell) programmingError("the table's data source returned no cell for the row at " + ListInsertion::describe(indexPath));
    cell->setFrame(frameOfRow(indexPath));
    // Applies a selection that was set while the row was outside the viewport.
    cell->setSelected(selectedRow_ == indexPath);
    // A dequeued cell was removed from the table when it was recycled, so it is added back; a cell
    // already in the table is not added twice.
    if (cell->superview().get() != this) addSubview(cell);
    visible_[indexPath] = cell;
    // Called after the cell is stored, so the delegate can already find it through cellForRow or
    // indexPathForCell.
    if (auto delegate = delegate_.lock()) delegate->willDisplayCell(*this, cell, indexPath);
    return true;
}

void UITableView::recycle(const std::shared_ptr<UITableViewCell>& cell) {
    cell->removeFromSuperview();
    // The cell is queued under its own reuseIdentifier, so it comes back only for that identifier.
    cells_.enqueue(cell->reuseIdentifier(), cell);
}

void UITableView::recycleAllVisibleCells() {
    for (const auto& entry : visible_) recycle(entry.second);
    visible_.clear();
}

void UITableView::placeFooter() {
    if (!footerView_) return;
    // While counts are stale, rowsHeight_ is out of date, so the footer keeps its y and only its
    // width is updated.
    const CGFloat top = countsStale_ ? footerView_->frame().minY() : rowsHeight_;
    footerView_->setFrame(CGRect(0, top, frame().width(), footerView_->frame().height()));
}

void UITableView::updateContentSize() {
    const CGFloat footerHeight = footerView_ ? footerView_->frame().height() : 0;
    setContentSize(CGSize{frame().width(), rowsHeight_ + footerHeight});
}

// Names the next rows after the last visible row, at most as many as are visible. It crosses into
// later sections and skips empty ones. Example: visible rows 8 and 9 of section 0 (10 rows), an
// empty section 1, and 5 rows in section 2 give section 2 rows 0 and 1.
void UITableView::prefetchBelow(const std::vector<IndexPath>& visibleRows) {
    auto prefetching = prefetchDataSource_.lock();
    if (!prefetching || visibleRows.empty()) return;
    std::vector<IndexPath> ahead;
    IndexPath next = visibleRows.back();
    for (std::size_t n = 0; n < visibleRows.size(); ++n) {
        next.item += 1;
        while (next.section < static_cast<int>(sections_.size()) &&
               next.item >= sections_[static_cast<std::size_t>(next.section)].rows) {
            next = IndexPath::forRow(0, next.section + 1);
        }
        if (next.section >= static_cast<int>(sections_.size())) break;
        // prefetched_ makes sure each row is sent at most once per count load, even over many
        // layout passes.
        if (prefetched_.insert(next).second) ahead.push_back(next);
    }
    if (!ahead.empty()) prefetching->prefetchRowsAt(*this, ahead);
}

void UITableView::setTableFooterView(const std::shared_ptr<UIView>& footer) {
    // Setting the same footer again does nothing, so it is not removed and added again.
    if (footer == footerView_) return;
    if (footerView_) footerView_->removeFromSuperview();
    footerView_ = footer;
    if (footer) {
        addSubview(footer);
        placeFooter();
    }
    updateContentSize();
    setNeedsLayout();
}

// MARK: insertion

void UITableView::insertRows(const std::vector<IndexPath>& indexPaths, UITableViewRowAnimation) {
    if (countsStale_) {
        setNeedsLayout();  // the pending reload asks the new counts
        return;
    }
    // The data source must already count the inserted rows; the old counts come from what the
    // table last loaded.
    const std::vector<int> newCounts = askRowCounts();
    std::vector<int> oldCounts;
    for (const Section& section : sections_) oldCounts.push_back(section.rows);
    const ListInsertion insertion(indexPaths, oldCounts, newCounts, tableNouns);
    // Visible cells and the selection move to their rows' new index paths, so rows that stay on
    // screen keep their cells and are not asked again.
    shiftAfterInsertion(insertion);
    for (std::size_t s = 0; s < sections_.size(); ++s) sections_[s].rows = newCounts[s];
    computeRowGeometry();
    // No cells are built here: bumping the counter stops any pass in progress, and the layout pass
    // that was asked for shows the inserted rows.
    ++dataGeneration_;
    updateContentSize();
    placeFooter();
    setNeedsLayout();
}

void UITableView::shiftAfterInsertion(const ListInsertion& insertion) {
    std::map<IndexPath, std::shared_ptr<UITableViewCell>> shifted;
    // Each key is replaced by what insertion.map gives for it; the cells are moved, not rebuilt.
    for (auto& entry : visible_) shifted.emplace(insertion.map(entry.first), std::move(entry.second));
    visible_ = std::move(shifted);
    if (selectedRow_) selectedRow_ = insertion.map(*selectedRow_);
}

// MARK: viewport queries and scrolling

std::vector<std::shared_ptr<UITableViewCell>> UITableView::visibleCells() const {
    std::vector<std::shared_ptr<UITableViewCell>> cells;
    cells.reserve(visible_.size());
    for (const auto& entry : visible_) cells.push_back(entry.second);
    return cells;
}

std::vector<IndexPath> UITableView::indexPathsForVisibleRows() const {
    std::vector<IndexPath> paths;
    paths.reserve(visible_.size());
    for (const auto& entry : visible_) paths.push_back(entry.first);
    return paths;
}

std::shared_ptr<UITableViewCell> UITableView::cellForRow(const IndexPath& indexPath) const {
    auto shown = visible_.find(indexPath);
    return shown == visible_.end() ? nullptr : shown->second;
}

std::optional<IndexPath> UITableView::indexPathForCell(const UITableViewCell& cell) const {
    // Compares by identity; a cell outside the viewport, or one that was recycled, gives nullopt.
    for (const auto& entry : visible_)
        if (entry.second.get() == &cell) return entry.first;
    return std::nullopt;
}

void UITableView::scrollToRow(const IndexPath& indexPath, UITableViewScrollPosition position, bool) {
    // Layout runs data source and delegate callbacks that may release the last other owner of the
    // table.
    auto keepAlive = shared_from_this();
    // Lays out first so the counts and geometry are current before the row is looked up.
    layoutIfNeeded();
    if (!isValid(indexPath)) return;
    const CGRect row = frameOfRow(indexPath);
    const CGFloat height = frame().height();
    CGFloat y = contentOffset().y;
    switch (position) {
        case UITableViewScrollPosition::top: y = row.minY(); break;
        case UITableViewScrollPosition::middle: y = row.midY() - height / 2; break;
        case UITableViewScrollPosition::bottom: y = row.maxY() - height; break;
        // The least move. Example: viewport 100 to 400 (height 300) and a row from 380 to 424 give
        // y = 124; a row already fully inside leaves y as it is.
        case UITableViewScrollPosition::none:
            if (row.minY() < y) {
                y = row.minY();
            } else if (row.maxY() > y + height) {
                y = row.maxY() - height;
            }
            break;
    }
    // Clamped to the scroll view's offset limits, so rows near the ends cannot scroll the content
    // past its edges.
    y = std::clamp(y, minimumContentOffset().y, maximumContentOffset().y);
    setContentOffset(CGPoint{contentOffset().x, y});
    // Lays out again so the rows at the new offset are built.
    layoutIfNeeded();
}

// MARK: selection

void UITableView::selectRow(const std::optional<IndexPath>& indexPath, bool, UITableViewScrollPosition position) {
    if (selectedRow_) {
        // Only a cell in the viewport needs its state cleared; other cells are set from
        // selectedRow_ when showRow builds them.
        if (auto previous = cellForRow(*selectedRow_)) previous->setSelected(false);
    }
    selectedRow_ = indexPath;
    if (!indexPath) return;
    if (auto cell = cellForRow(*indexPath)) cell->setSelected(true);
    // With the default position of none there is no scroll, so a row outside the viewport is
    // selected without being shown.
    if (position != UITableViewScrollPosition::none) scrollToRow(*indexPath, position);
}

void UITableView::deselectRow(const IndexPath& indexPath, bool) {
    // Does nothing unless indexPath is the selected row.
    if (selectedRow_ != indexPath) return;
    selectedRow_.reset();
    if (auto cell = cellForRow(indexPath)) cell->setSelected(false);
}

bool UITableView::simulateSelectRow(const IndexPath& indexPath) {
    auto keepAlive = shared_from_this();  // the delegate may release the screen that holds the table
    layoutIfNeeded();  // a person taps what is on the screen now
    if (!allowsSelection_) return false;
    auto cell = cellForRow(indexPath);
    if (!cell || !cell->canReceiveInput()) return false;
    auto delegate = delegate_.lock();
    // The previous row is deselected and reported before the new selection. Tapping the row that
    // is already selected skips this step, but didSelectRowAt is still sent.
    if (selectedRow_ && *selectedRow_ != indexPath) {
        const IndexPath previous = *selectedRow_;
        deselectRow(previous);
        if (delegate) delegate->didDeselectRowAt(*this, previous);
    }
    selectRow(indexPath);
    if (delegate) delegate->didSelectRowAt(*this, indexPath);
    return true;
}

// MARK: layout files

bool UITableView::setValueForKey(const std::string& key, const LayoutValue& value) {
    if (key == "rowHeight") {
        // A value that is missing or not a number falls back to the defaults: 44 here and 0 for
        // the estimate.
        setRowHeight(value.asNumber().value_or(defaultRowHeight));
    } else if (key == "estimatedRowHeight") {
        setEstimatedRowHeight(value.asNumber().value_or(0));
    } else if (key == "allowsSelection") {
        allowsSelection_ = value.asBool().value_or(true);
    } else if (key == "separatorStyle") {
        separatorStyle_ = value.asString().value_or("singleLine");
    } else if (key == "style") {
        // Any string other than "grouped" gives plain.
        style_ = value.asString().value_or("plain") == "grouped" ? UITableViewStyle::grouped : UITableViewStyle::plain;
    } else {
        return UIScrollView::setValueForKey(key, value);
    }
    return true;
}

}  // namespace quil_platform
