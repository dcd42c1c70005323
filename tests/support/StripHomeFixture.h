#pragma once

// What the tests of every vertical's strip home (a table of categories, each row with a strip of
// provider cards) do with the screen: open it, reach its presenter, rows, strips and cards, show
// the last row anew, and read the pages asked for. Header-only: include it by path.

#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace quil {

// The texts of one provider card.
struct CardTexts {
    std::string name, rate, branches;
    bool operator==(const CardTexts&) const = default;
};

inline void PrintTo(const CardTexts& card, std::ostream* out) {
    *out << "{" << card.name << " | " << card.rate << " | " << card.branches << "}";
}

// `Fixture` is the vertical's screen fixture; `Screen` its home, `Presenter` the home's presenter,
// `RowCell` and `CardCell` the row and card classes.
template <typename Fixture, typename Screen, typename Presenter, typename RowCell, typename CardCell>
class StripHomeFixture : public Fixture {
protected:
    void open() {
        vc = std::make_shared<Screen>();
        this->nav->pushViewController(vc, true);
        table = vc->subCategoryTableView();
        ASSERT_NE(table, nullptr);
    }

    Presenter& presenter() { return static_cast<Presenter&>(*vc->presenter); }
    bool loaded() { return vc->presenter && vc->presenter->categoriesCount().has_value(); }
    void openLoaded() {
        open();
        ASSERT_TRUE(this->runUntil([&] { return loaded(); }));
    }

    int rows() { return this->rowsOf(*table); }

    std::shared_ptr<RowCell> row(int index) {
        table->scrollToRow(IndexPath::forRow(index), UITableViewScrollPosition::none);
        return std::dynamic_pointer_cast<RowCell>(table->cellForRow(IndexPath::forRow(index)));
    }

    std::shared_ptr<UICollectionView> strip(int rowIndex) {
        auto found = row(rowIndex)->subCatCollectionView.lock();
        found->layoutIfNeeded();
        return found;
    }

    std::shared_ptr<CardCell> card(int rowIndex, int item) {
        auto cards = strip(rowIndex);
        cards->scrollToItem(IndexPath::forItem(item), UICollectionViewScrollPosition::none);
        return std::dynamic_pointer_cast<CardCell>(cards->cellForItem(IndexPath::forItem(item)));
    }

    // A person taps the card, scrolled into view.
    bool tapCard(int rowIndex, int item) {
        auto tapped = card(rowIndex, item);
        auto cards = tapped ? std::dynamic_pointer_cast<UICollectionView>(tapped->superview()) : nullptr;
        return cards && cards->simulateSelectItem(IndexPath::forItem(item));
    }

    static CardTexts texts(const std::shared_ptr<CardCell>& c) {
        return {c->itemProviderName.lock()->text().value_or(""), c->itemRate.lock()->text().value_or(""),
                c->branchesLbl.lock()->text().value_or("")};
    }

    // Shows the last row anew, as scrolling up and down again does, and waits until nothing loads.
    void showLastRow() {
        this->showLastRowOf(*table, [&] { return !presenter().isfeatching; });
    }

    // The "page" of every request to `categoriesPath`, in order.
    std::vector<std::string> pagesAskedOf(const std::string& categoriesPath) {
        std::vector<std::string> pages;
        for (const auto& request : this->requestsTo(categoriesPath))
            pages.push_back(request.queryValue("page").value_or("?"));
        return pages;
    }

    std::shared_ptr<Screen> vc;
    std::shared_ptr<UITableView> table;
};

}  // namespace quil
