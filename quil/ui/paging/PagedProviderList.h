#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/ui/paging/PagedTable.h"

#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"
#include "platform/widgets/SkeletonView.h"

#include <concepts>
#include <memory>
#include <optional>
#include <string>

namespace quil {

// What the shared provider list needs of its screen, beyond what its table takes from it: the
// list's table, the result-count label, and a presenter that counts (as `serviceCount` or
// `providersCount`) and fills rows.
template <typename Screen, typename Cell>
concept PagedProviderListScreen = requires(const Screen& screen, Cell& cell, int row) {
    { screen.allProviderTableView() } -> std::convertible_to<std::shared_ptr<UITableView>>;
    { screen.totalResultCountLbl() } -> std::convertible_to<std::shared_ptr<UILabel>>;
    screen.presenter->configureCell(cell, row);
    requires requires { screen.presenter->providersCount(); } || requires { screen.presenter->serviceCount(); };
};

// The screen side of a vertical's paged provider list (PagedTable): a result-count label over a
// table of `Cell` rows, placeholder rows until the presenter holds a list.
//
// `Screen` derives from this class and meets PagedProviderListScreen; `ViewProtocol` is the
// screen's view protocol (a PagedListView with `totalResultCount`).
template <typename Screen, typename Cell, typename ViewProtocol>
class PagedProviderList : public PagedTable<Screen, Cell, ViewProtocol> {
public:
    // The count label's skeleton goes, then the label shows `total`.
    void totalResultCount(const std::string& total) override {
        auto label = screen().totalResultCountLbl();
        if (!label) return;
        hideSkeleton(*label);
        label->setText(total);
    }

    std::shared_ptr<UITableView> pagedTableView() const { return screen().allProviderTableView(); }

    // Nothing while no list is held: the placeholder rows.
    // The presenter's count of held entries, whichever of the two names its vertical gives it.
    std::optional<int> listedRows() const {
        const auto& presenter = screen().presenter;
        if (!presenter) return std::nullopt;
        if constexpr (requires { presenter->providersCount(); }) {
            return presenter->providersCount();
        } else {
            return presenter->serviceCount();
        }
    }

    // While no list is held the row stays a placeholder, as loaded.
    void fillRow(Cell& cell, int row) {
        const auto& presenter = screen().presenter;
        if (listedRows()) {
            cell.hideSkeletonView();
            presenter->configureCell(cell, row);
        }
    }

private:
    Screen& screen() { return static_cast<Screen&>(*this); }
    const Screen& screen() const {
        static_assert(PagedProviderListScreen<Screen, Cell>);
        return static_cast<const Screen&>(*this);
    }
};

}  // namespace quil
