#pragma once

#include "platform/uikit/Geometry.h"
#include "platform/uikit/IndexPath.h"

#include <memory>
#include <optional>

namespace quil_platform {

class UITableView;
class UITableViewCell;

// What a table tells and asks about its rows' display and selection. Every operation has a
// default, so a delegate overrides only what it needs.
class UITableViewDelegate {
public:
    virtual ~UITableViewDelegate() = default;

    // The height of a row; none means the table's `rowHeight`. The table asks the first row when
    // it loads its counts: a delegate that gives it a height is asked for every row (and the
    // table keeps their offsets); one that gives none is not asked again until the next reload.
    virtual std::optional<CGFloat> heightForRowAt(UITableView& tableView, const IndexPath& indexPath);
    // A row enters the viewport (also every visible row after a reload).
    virtual void willDisplayCell(UITableView& tableView, const std::shared_ptr<UITableViewCell>& cell,
                                 const IndexPath& indexPath);
    virtual void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath);
    virtual void didDeselectRowAt(UITableView& tableView, const IndexPath& indexPath);
};

inline std::optional<CGFloat> UITableViewDelegate::heightForRowAt(UITableView&, const IndexPath&) {
    return std::nullopt;
}
inline void UITableViewDelegate::willDisplayCell(UITableView&, const std::shared_ptr<UITableViewCell>&,
                                                 const IndexPath&) {}
inline void UITableViewDelegate::didSelectRowAt(UITableView&, const IndexPath&) {}
inline void UITableViewDelegate::didDeselectRowAt(UITableView&, const IndexPath&) {}

}  // namespace quil_platform
