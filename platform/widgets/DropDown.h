#pragma once

#include "platform/uikit/UIView.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil_platform {

class UILabel;

// A list of choices that opens next to an anchor view. `show` puts it, one row per item, over the
// anchor's root view (below the anchor, or above it when `direction` says so or, for `any`, when
// there is no room below); picking a row selects it, hides the list and runs `selectionAction`.
// Create it with std::make_shared: showing needs the shared object.
class DropDown : public UIView {
public:
    enum class Direction { any, top, bottom };
    using SelectionAction = std::function<void(int index, const std::string& item)>;

    static constexpr CGFloat defaultCellHeight = 44;

    DropDown();

    std::string className() const override { return "DropDown"; }

    std::shared_ptr<UIView> anchorView() const { return anchorView_.lock(); }
    void setAnchorView(const std::shared_ptr<UIView>& anchor) { anchorView_ = anchor; }
    const std::vector<std::string>& dataSource() const { return dataSource_; }
    // Replacing the items clears the selection.
    void setDataSource(std::vector<std::string> items);
    SelectionAction selectionAction;

    CGFloat cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(CGFloat radius);
    const UIColor& selectionBackgroundColor() const { return selectionBackgroundColor_; }
    void setSelectionBackgroundColor(UIColor color) { selectionBackgroundColor_ = color; }
    const UIColor& textColor() const { return textColor_; }
    void setTextColor(UIColor color) { textColor_ = color; }
    const UIColor& selectedTextColor() const { return selectedTextColor_; }
    void setSelectedTextColor(UIColor color) { selectedTextColor_ = color; }
    Direction direction() const { return direction_; }
    void setDirection(Direction direction) { direction_ = direction; }
    CGFloat cellHeight() const { return cellHeight_; }
    void setCellHeight(CGFloat height) { cellHeight_ = height > 0 ? height : defaultCellHeight; }

    // Opens the list; false when the anchor is gone or has no root view to show over.
    bool show();
    void hide();
    bool isVisible() const { return visible_; }

    // Selects without running the action; an index without an item clears the selection.
    void selectRow(int index);
    std::optional<int> indexForSelectedRow() const { return selected_; }
    std::optional<std::string> selectedItem() const;

    // The row labels while the list is shown, in item order.
    const std::vector<std::shared_ptr<UILabel>>& rows() const { return rows_; }

    // A person picks the row `index` of the open list. False, doing nothing, when the list is
    // hidden or there is no such row.
    bool simulatePick(int index);

private:
    CGRect frameOver(const UIView& root, const UIView& anchor) const;
    void buildRows();
    void styleRow(UILabel& row, bool selected) const;

    std::weak_ptr<UIView> anchorView_;
    std::vector<std::string> dataSource_;
    std::vector<std::shared_ptr<UILabel>> rows_;
    std::optional<int> selected_;
    CGFloat cornerRadius_ = 2;
    UIColor selectionBackgroundColor_ = UIColor::rgb255(216, 216, 216);
    UIColor textColor_ = UIColor::black();
    UIColor selectedTextColor_ = UIColor::black();
    Direction direction_ = Direction::any;
    CGFloat cellHeight_ = defaultCellHeight;
    bool visible_ = false;
};

}  // namespace quil_platform
