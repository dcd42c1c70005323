#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/ui/paging/FooterSpinner.h"

#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewDataSource.h"
#include "platform/uikit/UITableViewDelegate.h"
#include "platform/widgets/SkeletonView.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// The screen side of a vertical's paged provider list: a result-count label over a table of
// `Cell` rows, placeholder rows until the presenter holds a list, the footer spinner while a
// further page loads, inserted rows for it, and an empty-state view instead of the table for an
// empty list. Showing the last row asks the presenter for more; a tap on a row reports it.
//
// `Screen` derives from this class (and from UIViewController) and has `presenter` (with
// serviceCount or providersCount, configureCell, didItemSelected and loadMore),
// `allProviderTableView()`, `totalResultCountLbl()`, `containerView()`, `rowReuseIdentifier()` and
// the constants `placeholderRows` and `rowHeight`. `ViewProtocol` is the screen's view protocol (a
// PagedListView with `totalResultCount`).
template <typename Screen, typename Cell, typename ViewProtocol>
class PagedProviderList : public ViewProtocol, public UITableViewDataSource, public UITableViewDelegate {
public:
    void insertNewRows(const std::vector<IndexPath>& at) override {
        if (auto table = screen().allProviderTableView()) table->insertRows(at, UITableViewRowAnimation::automatic);
    }

    void success() override {
        if (auto table = screen().allProviderTableView()) {
            table->setHidden(false);
            table->reloadData();
        }
        if (auto container = screen().containerView()) container->setHidden(true);
        screen().view()->setUserInteractionEnabled(true);
    }

    // Reloads the table before it hides, so no placeholder row stays counted against an empty list.
    void noData() override {
        if (auto table = screen().allProviderTableView()) {
            table->reloadData();
            table->setHidden(true);
        }
        if (auto container = screen().containerView()) container->setHidden(false);
        screen().view()->setUserInteractionEnabled(true);
    }

    void loadmoreHideSpinner() override {
        if (auto table = screen().allProviderTableView()) hideFooterSpinner(*table, *screen().view());
    }

    void loadMoreSpinner() override {
        if (auto table = screen().allProviderTableView()) showFooterSpinner(*table);
    }

    // The count label's skeleton goes, then the label shows `total`.
    void totalResultCount(const std::string& total) override {
        auto label = screen().totalResultCountLbl();
        if (!label) return;
        hideSkeleton(*label);
        label->setText(total);
    }

    int numberOfRowsInSection(UITableView&, int) override { return listCount().value_or(Screen::placeholderRows); }

    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override {
        auto cell = std::dynamic_pointer_cast<Cell>(
            tableView.dequeueReusableCell(screen().rowReuseIdentifier(), indexPath));
        if (!cell) return std::make_shared<UITableViewCell>();
        const auto& presenter = screen().presenter;
        // While no list is held the row stays a placeholder, as loaded.
        if (listCount()) {
            cell->hideSkeletonView();
            presenter->configureCell(*cell, indexPath.row());
        }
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

    // The presenter's count of held entries, whichever of the two names its vertical gives it; none
    // without a presenter or a list.
    std::optional<int> listCount() {
        const auto& presenter = screen().presenter;
        if (!presenter) return std::nullopt;
        if constexpr (requires { presenter->providersCount(); }) {
            return presenter->providersCount();
        } else {
            return presenter->serviceCount();
        }
    }
};

}  // namespace quil
