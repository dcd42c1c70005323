#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/ui/paging/FooterSpinner.h"

#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewDataSource.h"
#include "platform/uikit/UITableViewDelegate.h"

#include <memory>
#include <optional>
#include <vector>

namespace quil {

// The table side of every paged list screen: rows of `Cell` counted and filled through the
// screen, the footer spinner while a further page loads, inserted rows for it, and an empty-state
// view instead of the table for an empty list. Showing the last row asks the presenter for more; a
// tap on a row reports it.
//
// `Screen` derives from this class (and from UIViewController) and has `presenter` (with loadMore
// and didItemSelected), `pagedTableView()`, `containerView()`, `rowReuseIdentifier()`,
// `listedRows()` (the rows its presenter lists; nothing shows `placeholderRows` placeholders),
// `fillRow(cell, row)` and the constants `placeholderRows` and `rowHeight` (a height, or an empty
// optional to leave the table its own). `ViewProtocol` is the screen's view protocol, a
// PagedListView.
template <typename Screen, typename Cell, typename ViewProtocol>
class PagedTable : public ViewProtocol, public UITableViewDataSource, public UITableViewDelegate {
public:
    void insertNewRows(const std::vector<IndexPath>& at) override {
        if (auto table = screen().pagedTableView()) table->insertRows(at, UITableViewRowAnimation::automatic);
    }

    void success() override {
        if (auto table = screen().pagedTableView()) {
            table->setHidden(false);
            table->reloadData();
        }
        if (auto container = screen().containerView()) container->setHidden(true);
        screen().view()->setUserInteractionEnabled(true);
    }

    // Reloads the table before it hides, so no placeholder row stays counted against an empty list.
    void noData() override {
        if (auto table = screen().pagedTableView()) {
            table->reloadData();
            table->setHidden(true);
        }
        if (auto container = screen().containerView()) container->setHidden(false);
        screen().view()->setUserInteractionEnabled(true);
    }

    void loadmoreHideSpinner() override {
        if (auto table = screen().pagedTableView()) hideFooterSpinner(*table, *screen().view());
    }

    void loadMoreSpinner() override {
        if (auto table = screen().pagedTableView()) showFooterSpinner(*table);
    }

    int numberOfRowsInSection(UITableView&, int) override {
        return screen().listedRows().value_or(Screen::placeholderRows);
    }

    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override {
        auto cell = std::dynamic_pointer_cast<Cell>(
            tableView.dequeueReusableCell(screen().rowReuseIdentifier(), indexPath));
        if (!cell) return std::make_shared<UITableViewCell>();
        screen().fillRow(*cell, indexPath.row());
        return cell;
    }

    std::optional<CGFloat> heightForRowAt(UITableView&, const IndexPath&) override { return Screen::rowHeight; }

    void didSelectRowAt(UITableView&, const IndexPath& indexPath) override {
        if (const auto& presenter = screen().presenter) presenter->didItemSelected(indexPath.row());
    }

    // The last row asks the presenter for more.
    void willDisplayCell(UITableView& tableView, const std::shared_ptr<UITableViewCell>&,
                         const IndexPath& indexPath) override {
        const auto& presenter = screen().presenter;
        if (presenter && indexPath.row() == tableView.numberOfRows(0) - 1) presenter->loadMore();
    }

private:
    Screen& screen() { return static_cast<Screen&>(*this); }
};

}  // namespace quil
