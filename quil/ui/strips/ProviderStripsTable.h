#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/ui/paging/FooterSpinner.h"

#include "platform/uikit/UIButton.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UICollectionViewDataSource.h"
#include "platform/uikit/UICollectionViewDelegateFlowLayout.h"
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

// What the shared home table needs of its screen: a shared UIViewController with the home's table,
// the reuse identifiers of its rows (`rowRef`) and cards (`collectionCellRef`), the row's "view
// all" action and a presenter that counts, fills and handles rows and cards.
template <typename Screen, typename RowCell, typename CardCell>
concept ProviderStripsScreen =
    std::derived_from<Screen, UIViewController> &&
    requires(Screen& screen, RowCell& row, CardCell& card, const std::shared_ptr<UIButton>& button, int index) {
        { screen.subCategoryTableView() } -> std::convertible_to<std::shared_ptr<UITableView>>;
        { Screen::rowRef } -> std::convertible_to<std::string>;
        { screen.collectionCellRef } -> std::convertible_to<std::string>;
        screen.viewMoreBtnClicked(button);
        { screen.presenter->categoriesCount() } -> std::same_as<std::optional<int>>;
        { screen.presenter->carProvidersCount(index) } -> std::same_as<std::optional<int>>;
        screen.presenter->configureCell(row, index);
        screen.presenter->configureCarProviderCell(card, index, index);
        screen.presenter->loadMore();
        screen.presenter->didItemSelected(index, index);
        screen.presenter->viewAllPressed(index);
    };

// The table of a vertical's home, served by its screen: one `RowCell` (a ProviderStripRowCell) per
// category and, in each row, a strip of `CardCell`s (ProviderCardCells), every strip served by the
// screen too and told apart by its tag, the row it shows. While the presenter has no count, rows
// and cards stay the placeholders they load as; a count turns them into content that the
// presenter fills. Showing the last row asks the presenter for more.
//
// The paging calls reload the table for a first page (or an empty one), show and hide the footer
// spinner and insert the rows of a further page.
//
// `Screen` derives from this class and meets ProviderStripsScreen; `ViewProtocol` is the screen's
// view protocol (a PagedListView with `reload`). The requirement is checked where the table first
// reaches its screen, as the screen class is complete only then.
template <typename Screen, typename RowCell, typename CardCell, typename ViewProtocol>
class ProviderStripsTable : public ViewProtocol,
                            public UICollectionViewDataSource,
                            public UICollectionViewDelegateFlowLayout,
                            public UITableViewDataSource,
                            public UITableViewDelegate {
public:
    // Rows and cards shown while their data has not arrived.
    static constexpr int placeholderRows = 10;
    static constexpr int placeholderCards = 5;
    static constexpr CGFloat rowHeight = 300;
    static constexpr CGSize cardSize{170, 256};

    void reload() override { reloadTable(); }
    void success() override { reloadTable(); }
    // Reloads, so no placeholder row stays counted against an empty list.
    void noData() override { reloadTable(); }

    void loadMoreSpinner() override {
        if (auto table = screen().subCategoryTableView()) showFooterSpinner(*table);
    }

    void loadmoreHideSpinner() override {
        if (auto table = screen().subCategoryTableView()) hideFooterSpinner(*table, *screen().view());
    }

    void insertNewRows(const std::vector<IndexPath>& at) override {
        if (auto table = screen().subCategoryTableView()) table->insertRows(at, UITableViewRowAnimation::automatic);
    }

    // A row's "view all" button, tagged with its row, opens that category's list.
    virtual void viewMoreBtnClicked(const std::shared_ptr<UIButton>& sender) {
        const auto& presenter = screen().presenter;
        if (presenter && sender) presenter->viewAllPressed(sender->tag());
    }

    int numberOfRowsInSection(UITableView&, int) override {
        const auto& presenter = screen().presenter;
        return (presenter ? presenter->categoriesCount() : std::nullopt).value_or(placeholderRows);
    }

    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override {
        auto cell = std::dynamic_pointer_cast<RowCell>(tableView.dequeueReusableCell(Screen::rowRef, indexPath));
        if (!cell) return std::make_shared<UITableViewCell>();
        const auto& presenter = screen().presenter;
        // While the list is missing the row stays a placeholder, as loaded.
        if (presenter && presenter->categoriesCount()) {
            cell->hideSkeletonView();
            presenter->configureCell(*cell, indexPath.row());
            if (auto button = cell->subCatBtnOutlet.lock()) {
                button->setTag(indexPath.row());
                button->addTarget(screen().sharedOwner(), "viewMoreBtnClicked", UIControlEvents::touchUpInside);
            }
        }
        return cell;
    }

    std::optional<CGFloat> heightForRowAt(UITableView&, const IndexPath&) override { return rowHeight; }

    // Wires the row's strip to the screen and asks for more at the last row.
    using UICollectionViewDelegate::willDisplayCell;
    void willDisplayCell(UITableView& tableView, const std::shared_ptr<UITableViewCell>& cell,
                         const IndexPath& indexPath) override {
        if (auto row = std::dynamic_pointer_cast<RowCell>(cell)) {
            auto self = std::static_pointer_cast<Screen>(screen().shared_from_this());
            row->setCollectionView(std::static_pointer_cast<UICollectionViewDelegate>(self));
            row->setCollectionView(std::static_pointer_cast<UICollectionViewDataSource>(self), indexPath.row());
        }
        const auto& presenter = screen().presenter;
        if (indexPath.row() == tableView.numberOfRows(0) - 1 && presenter) presenter->loadMore();
    }

    int numberOfItemsInSection(UICollectionView& collectionView, int) override {
        const auto& presenter = screen().presenter;
        return (presenter ? presenter->carProvidersCount(collectionView.tag()) : std::nullopt).value_or(placeholderCards);
    }

    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collectionView,
                                                        const IndexPath& indexPath) override {
        auto card = std::dynamic_pointer_cast<CardCell>(
            collectionView.dequeueReusableCell(screen().collectionCellRef, indexPath));
        if (!card) return std::make_shared<UICollectionViewCell>();
        const auto& presenter = screen().presenter;
        // A strip without a count keeps its placeholder cards.
        if (presenter && presenter->carProvidersCount(collectionView.tag())) {
            card->hideSkeletonView();
            presenter->configureCarProviderCell(*card, collectionView.tag(), indexPath.item);
        }
        return card;
    }

    std::optional<CGSize> sizeForItemAt(UICollectionView&, UICollectionViewLayout&, const IndexPath&) override {
        return cardSize;
    }

    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override {
        if (const auto& presenter = screen().presenter) presenter->didItemSelected(collectionView.tag(), indexPath.item);
    }

private:
    void reloadTable() {
        if (auto table = screen().subCategoryTableView()) table->reloadData();
    }

    Screen& screen() {
        static_assert(ProviderStripsScreen<Screen, RowCell, CardCell>);
        return static_cast<Screen&>(*this);
    }
};

}  // namespace quil
