/*
 * Shows a data source's items and supplementary views at positions a UICollectionViewLayout
 * computes. Item counts are read from the data source on first need and cached; reloadData marks
 * them and the shown views stale, and insertItems shifts shown cells and selection to new index
 * paths. Each layoutSubviews asks the layout for the elements in the bounds, recycles views that
 * left, refreshes those still shown and asks the data source for the rest, stopping early when a
 * callback changes the data. Recycled views wait in reuse queues keyed by identifier, or by kind
 * plus identifier, for the dequeue calls. At most one item is selected.
 */
#include "platform/uikit/UICollectionView.h"

#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/ListInsertion.h"
#include "platform/uikit/NibOwner.h"
#include "platform/uikit/ProgrammingError.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UICollectionViewFlowLayout.h"

#include <algorithm>

namespace quil_platform {

namespace {
constexpr ListInsertion::Nouns collectionNouns{"collection view", "item"};
}  // namespace

UICollectionView::UICollectionView() : UICollectionView(CGRect()) {}

// A null layout is replaced by a flow layout, and setCollectionViewLayout ignores null, so layout_
// is never null.
UICollectionView::UICollectionView(CGRect frame, std::shared_ptr<UICollectionViewLayout> layout)
    : UIScrollView(frame),
      layout_(layout ? std::move(layout) : std::make_shared<UICollectionViewFlowLayout>()) {}

UICollectionView::~UICollectionView() = default;

void UICollectionView::registerWithLoader() { LayoutLoader::registerClass<UICollectionView>("UICollectionView"); }

// MARK: layout, data source, delegate

// The layout learns its view as soon as the view is shared (a view being constructed cannot hand
// out itself): at the first use of the layout, data source, delegate or frame.
void UICollectionView::attachLayout() {
    // Already attached: nothing to do, which keeps every call after the first cheap.
    if (layout_->collectionView().get() == this) return;
    auto self = weak_from_this().lock();
    // During construction, or when no shared pointer owns the view, there is no shared self yet; a
    // later call tries again.
    if (!self) return;
    layout_->setCollectionView(std::static_pointer_cast<UICollectionView>(self));
}

std::shared_ptr<UICollectionViewLayout> UICollectionView::collectionViewLayout() {
    attachLayout();
    return layout_;
}

void UICollectionView::setCollectionViewLayout(std::shared_ptr<UICollectionViewLayout> layout) {
    if (!layout || layout == layout_) return;
    // The old layout is detached only if it still points at this view, so a layout already given
    // to another collection view keeps its link.
    if (layout_->collectionView().get() == this) layout_->setCollectionView({});
    layout_ = std::move(layout);
    attachLayout();
    setNeedsLayout();
}

void UICollectionView::invalidateLayout() { layout_->invalidateLayout(); }

void UICollectionView::setDataSource(const std::shared_ptr<UICollectionViewDataSource>& dataSource) {
    attachLayout();
    dataSource_ = dataSource;
    // A new data source reloads everything: counts, shown views and selection.
    reloadData();
}

void UICollectionView::setDelegate(const std::shared_ptr<UICollectionViewDelegate>& delegate) {
    attachLayout();
    delegate_ = delegate;
    invalidateLayout();  // sizes may come from the new delegate
    setNeedsLayout();
}

bool UICollectionView::connectToOwner(const std::string& role, const std::shared_ptr<NibOwner>& owner) {
    // Roles come from a layout file: the owner is connected through connectAs as data source or
    // delegate and its result is returned; any other role gives false.
    if (role == "dataSource") {
        return NibOwner::connectAs<UICollectionViewDataSource>(owner,
                                                               [this](const auto& adopter) { setDataSource(adopter); });
    }
    if (role == "delegate")
        return NibOwner::connectAs<UICollectionViewDelegate>(owner, [this](const auto& adopter) { setDelegate(adopter); });
    return false;
}

// MARK: registration and reuse

std::string UICollectionView::supplementaryQueueKey(const std::string& kind, const std::string& identifier) {
    // Joins kind and identifier with a control character, so a header and a footer registered
    // under the same identifier get separate queues.
    return kind + '\x1f' + identifier;
}

void UICollectionView::registerNib(const std::string& layoutName, const std::shared_ptr<Bundle>& bundle,
                                   const std::string& reuseIdentifier) {
    cells_.registerFactory(reuseIdentifier,
                           ReuseQueue<UICollectionViewCell>::layoutFileFactory(layoutName, bundle, "UICollectionViewCell"));
}

void UICollectionView::registerClass(const std::string& reuseIdentifier, CellFactory factory) {
    cells_.registerFactory(reuseIdentifier, std::move(factory));
}

void UICollectionView::registerSupplementaryNib(const std::string& layoutName, const std::shared_ptr<Bundle>& bundle,
                                                const std::string& kind, const std::string& reuseIdentifier) {
    supplementaryViews_.registerFactory(
        supplementaryQueueKey(kind, reuseIdentifier),
        ReuseQueue<UICollectionReusableView>::layoutFileFactory(layoutName, bundle, "UICollectionReusableView"));
}

void UICollectionView::registerSupplementaryClass(const std::string& kind, const std::string& reuseIdentifier,
                                                  ViewFactory factory) {
    supplementaryViews_.registerFactory(supplementaryQueueKey(kind, reuseIdentifier), std::move(factory));
}

std::shared_ptr<UICollectionViewCell> UICollectionView::dequeueReusableCell(const std::string& identifier,
                                                                            const IndexPath& indexPath) {
    auto cell = cells_.dequeueForUse(identifier, identifier,
                                     "could not dequeue a view of kind: UICollectionElementKindCell with identifier " +
                                         identifier + " - must register a nib or a class for the identifier");
    // The dequeued cell gets its frame now, mirrored when needed, so the data source configures it
    // at its shown size; an item the layout has no attributes for keeps its old frame.
    if (auto attributes = collectionViewLayout()->layoutAttributesForItem(indexPath)) cell->setFrame(shownFrame(attributes->frame));
    return cell;
}

std::shared_ptr<UICollectionReusableView> UICollectionView::dequeueReusableSupplementaryView(
    const std::string& kind, const std::string& identifier, const IndexPath& indexPath) {
    auto view = supplementaryViews_.dequeueForUse(supplementaryQueueKey(kind, identifier), identifier,
                                                  "could not dequeue a view of kind: " + kind + " with identifier " +
                                                      identifier + " - must register a nib or a class for the identifier");
    if (auto attributes = collectionViewLayout()->layoutAttributesForSupplementaryView(kind, indexPath))
        view->setFrame(shownFrame(attributes->frame));
    return view;
}

// MARK: counts

void UICollectionView::reloadData() {
    attachLayout();
    // Counts are reread at their next use, and the next layout pass recycles every shown view
    // before showing the new data.
    countsStale_ = true;
    displayStale_ = true;
    // Selection is dropped because index paths may no longer name the same items.
    selected_.clear();
    // A layout pass compares this counter after each new view and starts over if a callback has
    // reloaded.
    ++dataGeneration_;
    invalidateLayout();
    setNeedsLayout();
}

int UICollectionView::numberOfSections() {
    loadCountsIfNeeded();
    return static_cast<int>(itemCounts_.size());
}

int UICollectionView::numberOfItems(int section) {
    loadCountsIfNeeded();
    if (section < 0 || section >= static_cast<int>(itemCounts_.size())) return 0;
    return itemCounts_[static_cast<std::size_t>(section)];
}

void UICollectionView::loadCountsIfNeeded() {
    if (!countsStale_) return;
    // Cleared before asking, so a data source callback that reads counts gets the cached ones
    // instead of asking again.
    countsStale_ = false;
    itemCounts_ = askItemCounts();
}

std::vector<int> UICollectionView::askItemCounts() {
    auto dataSource = dataSource_.lock();
    // No data source means no sections; negative counts are clamped, so a section reporting -2
    // items has 0.
    const int sections = dataSource ? std::max(0, dataSource->numberOfSections(*this)) : 0;
    std::vector<int> counts;
    counts.reserve(static_cast<std::size_t>(sections));
    for (int s = 0; s < sections; ++s) counts.push_back(std::max(0, dataSource->numberOfItemsInSection(*this, s)));
    return counts;
}

// MARK: insertion

void UICollectionView::insertItems(const std::vector<IndexPath>& indexPaths) {
    // Stale counts leave no old numbers to compare the insertion with.
    if (countsStale_) {
        setNeedsLayout();  // the pending reload asks the new counts
        return;
    }
    // The insertion is built from the inserted paths with the cached and the freshly asked counts;
    // its map is applied to shown cells and selection before the new counts replace the old.
    const std::vector<int> newCounts = askItemCounts();
    const ListInsertion insertion(indexPaths, itemCounts_, newCounts, collectionNouns);
    shiftAfterInsertion(insertion);
    itemCounts_ = newCounts;
    // Bumped so a layout pass in progress notices the change and starts over.
    ++dataGeneration_;
    invalidateLayout();
    setNeedsLayout();
}

void UICollectionView::shiftAfterInsertion(const ListInsertion& insertion) {
    std::map<ElementKey, std::shared_ptr<UICollectionReusableView>> shifted;
    for (auto& entry : visible_) {
        ElementKey key = entry.first;
        // Only cells move to new index paths; supplementary views keep their keys and are
        // refreshed or recycled by the next pass.
        if (key.category == UICollectionElementCategory::cell) key.indexPath = insertion.map(key.indexPath);
        shifted.emplace(std::move(key), std::move(entry.second));
    }
    visible_ = std::move(shifted);
    std::set<IndexPath> selected;
    for (const IndexPath& path : selected_) selected.insert(insertion.map(path));
    selected_ = std::move(selected);
}

// MARK: layout pass

void UICollectionView::setFrame(CGRect frame) {
    // Measured before the base call replaces the frame; only a size change invalidates the layout,
    // a move does not.
    const bool resized = frame.size != this->frame().size;
    UIScrollView::setFrame(frame);
    attachLayout();
    if (resized) invalidateLayout();
}

UICollectionView::ElementKey UICollectionView::keyFor(const UICollectionViewLayoutAttributes& attributes) {
    return ElementKey{attributes.representedElementCategory(), attributes.representedElementKind().value_or(""),
                      attributes.indexPath};
}

void UICollectionView::layoutSubviews() {
    if (inLayout_) {  // a callback asked for layout while items were being built
        setNeedsLayout();
        return;
    }
    inLayout_ = true;
    auto layout = collectionViewLayout();
    loadCountsIfNeeded();
    // After a reload every shown view is recycled first, so none keeps content from the old data.
    if (displayStale_) {
        displayStale_ = false;
        recycleAllVisibleViews();
    }
    setContentSize(layout->collectionViewContentSize());
    // A layout that returns no attributes at all makes the pass recycle every shown view.
    updateVisibleElements(layout->layoutAttributesForElements(bounds()).value_or(std::vector<UICollectionViewLayoutAttributes>()));
    inLayout_ = false;
}

void UICollectionView::updateVisibleElements(const std::vector<UICollectionViewLayoutAttributes>& elements) {
    // Pointers into elements stay valid for the whole call because the vector is not changed;
    // decoration views are skipped and never shown.
    std::map<ElementKey, const UICollectionViewLayoutAttributes*> wanted;
    for (const auto& attributes : elements) {
        if (attributes.representedElementCategory() == UICollectionElementCategory::decorationView) continue;
        wanted.emplace(keyFor(attributes), &attributes);
    }
    // Views whose element left the bounds go back to their queues before any new view is asked
    // for, so they can be reused in this same pass.
    std::erase_if(visible_, [&](const auto& entry) {
        if (wanted.count(entry.first) != 0) return false;
        recycle(entry.first, entry.second);
        return true;
    });
    const std::uint64_t generation = dataGeneration_;
    for (const auto& [key, attributes] : wanted) {
        auto shown = visible_.find(key);
        // An element still shown only gets its frame and hidden state refreshed; its content is
        // not asked for again.
        if (shown != visible_.end()) {
            shown->second->setFrame(shownFrame(attributes->frame));
            shown->second->setHidden(attributes->isHidden);
            continue;
        }
        const bool complete = showElement(key, *attributes);
        // Either the data source is gone or a callback changed the data; views already placed in
        // this pass stay in visible_.
        if (!complete || generation != dataGeneration_) {
            setNeedsLayout();  // the data changed under the pass: the next pass starts over
            return;
        }
    }
}

bool UICollectionView::showElement(const ElementKey& key, const UICollectionViewLayoutAttributes& attributes) {
    if (key.category == UICollectionElementCategory::cell) return showCell(key, attributes);
    return showSupplementaryView(key, attributes);
}

bool UICollectionView::showCell(const ElementKey& key, const UICollectionViewLayoutAttributes& attributes) {
    auto dataSource = dataSource_.lock();
    // Without a data source the element is reported incomplete, so another layout pass is
    // requested.
    if (!dataSource) return false;
    auto cell = dataSource->cellForItemAt(*this, key.indexPath);
    if (!cell) programmingError("the collection view's data source returned no cell for the item at " + ListInsertion::describe(key.indexPath));
    cell->setFrame(shownFrame(attributes.frame));
    cell->setHidden(attributes.isHidden);
    // Selection is set from selected_ every time, so a reused cell does not carry the selection of
    // its previous item.
    cell->setSelected(selected_.count(key.indexPath) != 0);
    if (cell->superview().get() != this) addSubview(cell);
    // Stored before willDisplayCell, so the delegate can already find the cell through
    // cellForItem.
    visible_[key] = cell;
    if (auto delegate = delegate_.lock()) delegate->willDisplayCell(*this, cell, key.indexPath);
    return true;
}

bool UICollectionView::showSupplementaryView(const ElementKey& key, const UICollectionViewLayoutAttributes& attributes) {
    auto dataSource = dataSource_.lock();
    if (!dataSource) return false;
    auto view = dataSource->viewForSupplementaryElementOfKind(*this, key.kind, key.indexPath);
    // A view that is not given is not stored, so every later pass asks for this element again.
    if (!view) return true;  // nothing to show for this element
    view->setFrame(shownFrame(attributes.frame));
    view->setHidden(attributes.isHidden);
    if (view->superview().get() != this) addSubview(view);
    visible_[key] = view;
    if (auto delegate = delegate_.lock()) delegate->willDisplaySupplementaryView(*this, view, key.kind, key.indexPath);
    return true;
}

void UICollectionView::recycle(const ElementKey& key, const std::shared_ptr<UICollectionReusableView>& view) {
    view->removeFromSuperview();
    if (key.category == UICollectionElementCategory::cell) {
        // Cells go back under their own reuse identifier; a view that is not a
        // UICollectionViewCell is only removed from this view.
        if (auto cell = std::dynamic_pointer_cast<UICollectionViewCell>(view)) cells_.enqueue(cell->reuseIdentifier(), cell);
        return;
    }
    // The key has the same shape as in registration and dequeue, so the view returns to the queue
    // it came from.
    supplementaryViews_.enqueue(supplementaryQueueKey(key.kind, view->reuseIdentifier()), view);
}

void UICollectionView::recycleAllVisibleViews() {
    for (const auto& entry : visible_) recycle(entry.first, entry.second);
    visible_.clear();
}

// MARK: viewport queries and scrolling

std::vector<std::shared_ptr<UICollectionViewCell>> UICollectionView::visibleCells() const {
    std::vector<std::shared_ptr<UICollectionViewCell>> cells;
    for (const auto& entry : visible_) {
        if (entry.first.category != UICollectionElementCategory::cell) continue;
        if (auto cell = std::dynamic_pointer_cast<UICollectionViewCell>(entry.second)) cells.push_back(cell);
    }
    return cells;
}

std::vector<IndexPath> UICollectionView::indexPathsForVisibleItems() const {
    std::vector<IndexPath> paths;
    for (const auto& entry : visible_)
        if (entry.first.category == UICollectionElementCategory::cell) paths.push_back(entry.first.indexPath);
    return paths;
}

std::shared_ptr<UICollectionViewCell> UICollectionView::cellForItem(const IndexPath& indexPath) const {
    // The kind is empty for cells, matching keyFor for cell attributes that carry no kind.
    auto shown = visible_.find(ElementKey{UICollectionElementCategory::cell, "", indexPath});
    if (shown == visible_.end()) return nullptr;
    return std::dynamic_pointer_cast<UICollectionViewCell>(shown->second);
}

std::shared_ptr<UICollectionReusableView> UICollectionView::supplementaryView(const std::string& kind,
                                                                              const IndexPath& indexPath) const {
    auto shown = visible_.find(ElementKey{UICollectionElementCategory::supplementaryView, kind, indexPath});
    return shown == visible_.end() ? nullptr : shown->second;
}

std::optional<IndexPath> UICollectionView::indexPathForCell(const UICollectionViewCell& cell) const {
    // A linear search by identity over the shown elements; a cell not on screen gives nullopt.
    for (const auto& entry : visible_)
        if (entry.second.get() == &cell && entry.first.category == UICollectionElementCategory::cell)
            return entry.first.indexPath;
    return std::nullopt;
}

// A layout that flips in a right-to-left interface is shown mirrored within the visible part of
// the content: the element at the start of the viewport appears at its right edge.
CGRect UICollectionView::shownFrame(CGRect layoutFrame) {
    // Otherwise the frame is returned unchanged. Example: bounds at x 100 with width 320 and a
    // layout frame from x 110 to 210 give left = 200 + 320 - 210 = 310, so an element 10 points
    // into the viewport appears 10 points from its right edge.
    if (!UIApplication::shared().isRightToLeft() || !collectionViewLayout()->flipsHorizontallyInOppositeLayoutDirection()) return layoutFrame;
    const CGRect visible = bounds();
    const CGFloat left = 2 * visible.minX() + visible.width() - layoutFrame.maxX();
    return CGRect(left, layoutFrame.minY(), layoutFrame.width(), layoutFrame.height());
}

std::optional<UICollectionViewLayoutAttributes> UICollectionView::layoutAttributesForItem(const IndexPath& indexPath) {
    return collectionViewLayout()->layoutAttributesForItem(indexPath);
}

void UICollectionView::scrollToItem(const IndexPath& indexPath, UICollectionViewScrollPosition position, bool) {
    auto keepAlive = shared_from_this();
    // Laid out first so counts and attributes are current; the target offset uses the layout's
    // unmirrored frame.
    layoutIfNeeded();
    auto attributes = layoutAttributesForItem(indexPath);
    if (!attributes) return;
    const CGRect item = attributes->frame;
    const CGSize size = frame().size;
    CGPoint offset = contentOffset();
    // Example: centeredVertically with an item from y 400 to 500 in a view 300 tall gives 450 -
    // 150 = 300.
    switch (position) {
        case UICollectionViewScrollPosition::top: offset.y = item.minY(); break;
        case UICollectionViewScrollPosition::centeredVertically: offset.y = item.midY() - size.height / 2; break;
        case UICollectionViewScrollPosition::bottom: offset.y = item.maxY() - size.height; break;
        case UICollectionViewScrollPosition::left: offset.x = item.minX(); break;
        case UICollectionViewScrollPosition::centeredHorizontally: offset.x = item.midX() - size.width / 2; break;
        case UICollectionViewScrollPosition::right: offset.x = item.maxX() - size.width; break;
        case UICollectionViewScrollPosition::none:
            // On each axis, none scrolls only as far as needed to bring the item fully into view,
            // and not at all if it already is.
            if (item.minY() < offset.y) offset.y = item.minY();
            else if (item.maxY() > offset.y + size.height) offset.y = item.maxY() - size.height;
            if (item.minX() < offset.x) offset.x = item.minX();
            else if (item.maxX() > offset.x + size.width) offset.x = item.maxX() - size.width;
            break;
    }
    const CGPoint minimum = minimumContentOffset();
    const CGPoint maximum = maximumContentOffset();
    // Clamped to the scrollable range, so an item near either end cannot push the offset past the
    // content.
    setContentOffset(CGPoint{std::clamp(offset.x, minimum.x, maximum.x), std::clamp(offset.y, minimum.y, maximum.y)});
    layoutIfNeeded();
}

// MARK: selection

std::vector<IndexPath> UICollectionView::indexPathsForSelectedItems() const {
    return std::vector<IndexPath>(selected_.begin(), selected_.end());
}

void UICollectionView::selectItem(const IndexPath& indexPath, bool) {
    // Every earlier selected cell on screen is cleared first, because selection holds at most one
    // item.
    for (const IndexPath& previous : selected_)
        if (auto cell = cellForItem(previous)) cell->setSelected(false);
    selected_ = {indexPath};
    if (auto cell = cellForItem(indexPath)) cell->setSelected(true);
}

void UICollectionView::deselectItem(const IndexPath& indexPath, bool) {
    // Deselecting an item that is not selected changes nothing, not even its cell.
    if (selected_.erase(indexPath) == 0) return;
    if (auto cell = cellForItem(indexPath)) cell->setSelected(false);
}

bool UICollectionView::simulateSelectItem(const IndexPath& indexPath) {
    auto keepAlive = shared_from_this();  // the delegate may release the screen that holds the collection
    layoutIfNeeded();  // a person taps what is on the screen now
    if (!allowsSelection_) return false;
    auto cell = cellForItem(indexPath);
    // Only items shown on screen can be tapped, and a cell that cannot take input blocks the tap.
    if (!cell || !cell->canReceiveInput()) return false;
    auto delegate = delegate_.lock();
    // Copied because deselectItem changes selected_ while this loop runs.
    const std::vector<IndexPath> previous = indexPathsForSelectedItems();
    // Each earlier item is deselected and reported before the new one is selected and reported;
    // tapping the selected item again only repeats didSelectItemAt.
    for (const IndexPath& path : previous) {
        if (path == indexPath) continue;
        deselectItem(path);
        if (delegate) delegate->didDeselectItemAt(*this, path);
    }
    selectItem(indexPath);
    if (delegate) delegate->didSelectItemAt(*this, indexPath);
    return true;
}

// MARK: layout files

bool UICollectionView::setValueForKey(const std::string& key, const LayoutValue& value) {
    static const std::string layoutPrefix = "layout.";
    if (key == "collectionViewLayout") {
        // The name goes to UICollectionViewLayout::make, and a null result is a programming error.
        const std::string name = value.asString().value_or("");
        auto layout = UICollectionViewLayout::make(name);
        if (!layout) programmingError("unknown collection view layout class \"" + name + "\"");
        setCollectionViewLayout(layout);
    } else if (key.compare(0, layoutPrefix.size(), layoutPrefix) == 0) {
        return layout_->setValueForKey(key.substr(layoutPrefix.size()), value);
    } else if (key == "allowsSelection") {
        // A value that is not a boolean allows selection.
        allowsSelection_ = value.asBool().value_or(true);
    } else {
        return UIScrollView::setValueForKey(key, value);
    }
    return true;
}

}  // namespace quil_platform
