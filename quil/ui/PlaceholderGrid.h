#pragma once

#include "quil/core/PlatformNames.h"
#include "resources/FrameworkBundle.h"

#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UICollectionViewDataSource.h"
#include "platform/uikit/UICollectionViewDelegateFlowLayout.h"

#include <concepts>
#include <memory>
#include <optional>
#include <string>

namespace quil {

// What the placeholder grid needs of its screen: the grid, its cells' layout file and reuse
// identifier (`cellRef`), and a presenter that counts (none while no list is held) and fills them.
template <typename Screen, typename Cell>
concept PlaceholderGridScreen = requires(const Screen& screen, Cell& cell, int item) {
    { screen.gridView() } -> std::convertible_to<std::shared_ptr<UICollectionView>>;
    { screen.cellRef } -> std::convertible_to<std::string>;
    { screen.presenter->serviceCount() } -> std::same_as<std::optional<int>>;
    screen.presenter->configureCell(cell, item);
};

// The data source of a screen's grid of `Cell`s: `placeholderItems` cells, left as the
// placeholders they load as, until the presenter holds a list; then one filled cell per entry.
// `Screen` derives from this class and meets PlaceholderGridScreen, checked where the grid first
// reaches its screen.
template <typename Screen, typename Cell>
class PlaceholderGrid : public UICollectionViewDataSource, public UICollectionViewDelegateFlowLayout {
public:
    // Cells shown while the list has not arrived.
    static constexpr int placeholderItems = 10;

    virtual void registerCell() {
        const std::string& cellRef = screen().cellRef;
        if (auto grid = screen().gridView()) grid->registerNib(cellRef, frameworkBundle(), cellRef);
    }

    int numberOfItemsInSection(UICollectionView&, int) override {
        const auto& presenter = screen().presenter;
        if (!presenter) return placeholderItems;
        return presenter->serviceCount().value_or(placeholderItems);
    }

    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collectionView,
                                                        const IndexPath& indexPath) override {
        auto cell = std::dynamic_pointer_cast<Cell>(collectionView.dequeueReusableCell(screen().cellRef, indexPath));
        if (!cell) return std::make_shared<UICollectionViewCell>();
        const auto& presenter = screen().presenter;
        // While the list is missing the cell stays a placeholder, as loaded.
        if (presenter && presenter->serviceCount()) {
            cell->hideSkeletonView();
            presenter->configureCell(*cell, indexPath.row());
        }
        return cell;
    }

protected:
    void reloadGrid() {
        if (auto grid = screen().gridView()) grid->reloadData();
    }

private:
    const Screen& screen() const {
        static_assert(PlaceholderGridScreen<Screen, Cell>);
        return static_cast<const Screen&>(*this);
    }
};

}  // namespace quil
