/*
 * Shows a list of labels over the topmost view of the anchor's hierarchy. show finds that root,
 * places the list with frameOver, builds one label per item and adds the list to the root; hide
 * removes the labels and the list. The selection is an index into dataSource_ and is restyled onto
 * the rows when it changes. simulatePick selects a row, hides the list and only then runs the
 * action.
 */
#include "platform/widgets/DropDown.h"

#include "platform/uikit/UILabel.h"

namespace quil_platform {

DropDown::DropDown() {
    setBackgroundColor(UIColor::white());
    // Applies cornerRadius_ to the layer from the start; setCornerRadius is the only other place
    // that writes it.
    layer()->cornerRadius = cornerRadius_;
}

void DropDown::setDataSource(std::vector<std::string> items) {
    dataSource_ = std::move(items);
    // An old index could point past the new items, so the selection is cleared, and an open list
    // is rebuilt.
    selected_.reset();
    if (visible_) buildRows();
}

void DropDown::setCornerRadius(CGFloat radius) {
    cornerRadius_ = radius;
    layer()->cornerRadius = radius;
}

std::optional<std::string> DropDown::selectedItem() const {
    if (!selected_) return std::nullopt;
    // In range, because selectRow only stores valid indexes and setDataSource clears the
    // selection.
    return dataSource_[static_cast<std::size_t>(*selected_)];
}

void DropDown::selectRow(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < dataSource_.size())
        selected_ = index;
    else
        selected_.reset();
    // While the list is hidden, rows_ is empty, and buildRows applies the selection style when it
    // opens.
    for (std::size_t i = 0; i < rows_.size(); ++i) styleRow(*rows_[i], selected_ == static_cast<int>(i));
}

CGRect DropDown::frameOver(const UIView& root, const UIView& anchor) const {
    // The anchor's rectangle in root coordinates. The list height is the row count times the cell
    // height, for example 3 items at 44 gives 132.
    const CGRect anchorRect = anchor.convertToAncestor(anchor.bounds(), &root);
    const CGFloat height = cellHeight_ * static_cast<CGFloat>(dataSource_.size());
    const CGRect below(anchorRect.minX(), anchorRect.maxY(), anchorRect.width(), height);
    const CGRect above(anchorRect.minX(), anchorRect.minY() - height, anchorRect.width(), height);
    switch (direction_) {
        case Direction::bottom: return below;
        case Direction::top: return above;
        case Direction::any: break;
    }
    const bool fitsBelow = below.maxY() <= root.bounds().maxY();
    const bool fitsAbove = above.minY() >= root.bounds().minY();
    // For any: below if it fits; above only when below does not fit and above does; below again
    // when neither fits.
    return fitsBelow || !fitsAbove ? below : above;
}

bool DropDown::show() {
    auto anchor = anchorView_.lock();
    auto self = weak_from_this().lock();
    if (!anchor || !self) return false;
    std::shared_ptr<UIView> root = anchor;
    while (auto parent = root->superview()) root = parent;
    // An anchor with no superview is its own root and has nothing to show over.
    if (root == anchor) return false;
    setFrame(frameOver(*root, *anchor));
    buildRows();
    root->addSubview(self);
    visible_ = true;
    return true;
}

void DropDown::hide() {
    if (!visible_) return;
    visible_ = false;
    removeAllSubviews();
    rows_.clear();
    removeFromSuperview();
}

void DropDown::buildRows() {
    removeAllSubviews();
    rows_.clear();
    rows_.reserve(dataSource_.size());
    for (std::size_t i = 0; i < dataSource_.size(); ++i) {
        auto row = std::make_shared<UILabel>(
            CGRect(0, cellHeight_ * static_cast<CGFloat>(i), frame().width(), cellHeight_));
        row->setText(dataSource_[i]);
        row->setSemanticContentAttribute(semanticContentAttribute());
        styleRow(*row, selected_ == static_cast<int>(i));
        addSubview(row);
        rows_.push_back(std::move(row));
    }
}

void DropDown::styleRow(UILabel& row, bool selected) const {
    row.setTextColor(selected ? selectedTextColor_ : textColor_);
    row.setBackgroundColor(selected ? std::optional<UIColor>(selectionBackgroundColor_) : std::nullopt);
}

bool DropDown::simulatePick(int index) {
    if (!visible_ || !canReceiveInput() || index < 0 || static_cast<std::size_t>(index) >= dataSource_.size())
        return false;
    // hide removes the list from its superview, which may drop its last owner; this pointer keeps
    // it alive through the action.
    auto keepAlive = shared_from_this();
    selectRow(index);
    hide();
    // Copied before the action runs, so the action may replace dataSource_ without changing the
    // string it was given.
    const std::string item = dataSource_[static_cast<std::size_t>(index)];
    if (selectionAction) selectionAction(index, item);
    return true;
}

}  // namespace quil_platform
