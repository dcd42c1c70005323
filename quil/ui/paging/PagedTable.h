#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/ui/paging/FooterSpinner.h"

#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewDataSource.h"
#include "platform/uikit/UITableViewDelegate.h"
#include "platform/uikit/UIViewController.h"

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// What the shared paged table needs of its screen: a UIViewController with the list's table, the
// view shown instead of an empty list (`containerView()`), the rows' reuse identifier, the count of
// the rows its presenter lists (none: `placeholderRows` placeholders) and how a row is filled, the
// row height (or an empty optional for the table's own), and a presenter that pages and hears taps.
template <typename Screen, typename Cell>
concept PagedTableScreen = std::derived_from<Screen, UIViewController> && requires(Screen& screen, Cell& cell, int row) {
    { screen.pagedTableView() } -> std::convertible_to<std::shared_ptr<UITableView>>;
    { screen.containerView() } -> std::convertible_to<std::shared_ptr<UIView>>;
    { screen.rowReuseIdentifier() } -> std::convertible_to<std::string>;
    { screen.listedRows() } -> std::convertible_to<std::optional<int>>;
    screen.fillRow(cell, row);
    { Screen::placeholderRows } -> std::convertible_to<int>;
    { Screen::rowHeight } -> std::convertible_to<std::optional<CGFloat>>;
    screen.presenter->loadMore();
    screen.presenter->didItemSelected(row);
};

// The table side of every paged list screen: rows of `Cell` counted and filled through the
// screen, the footer spinner while a further page loads, inserted rows for it, and an empty-state
// view instead of the table for an empty list. Showing the last row asks the presenter for more; a
// tap on a row reports it.
//
// `Screen` derives from this class and meets PagedTableScreen; `ViewProtocol` is the screen's view
// protocol, a PagedListView. The requirement is checked where the table first reaches its screen,
// as the screen class is complete only then.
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
    Screen& screen() {
        static_assert(PagedTableScreen<Screen, Cell>);
        return static_cast<Screen&>(*this);
    }
};

}  // namespace quil
