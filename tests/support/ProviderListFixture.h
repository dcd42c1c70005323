#pragma once

// What the tests of every vertical's paged provider list do with the screen: open it with its
// arguments, wait for the first page, reach its presenter, rows and count text, and show the last
// row anew. Header-only: include it by path.

#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quil {

// The screen and argument types of a function that makes a list.
template <typename Make>
struct ProviderListMaker;

template <typename Screen_, typename Arguments_>
struct ProviderListMaker<std::shared_ptr<Screen_> (*)(const Arguments_&)> {
    using Screen = Screen_;
    using Arguments = Arguments_;
};

// `Fixture` is the vertical's screen fixture; `make` makes its list from its arguments, `Presenter`
// and `Cell` are the list's presenter and row classes.
template <typename Fixture, auto make, typename Presenter, typename Cell>
class ProviderListFixture : public Fixture {
protected:
    using Screen = typename ProviderListMaker<decltype(make)>::Screen;
    using Arguments = typename ProviderListMaker<decltype(make)>::Arguments;

    void open(const Arguments& arguments) {
        vc = make(arguments);
        this->nav->pushViewController(vc, true);
        table = vc->allProviderTableView();
        ASSERT_NE(table, nullptr);
    }

    void openLoaded(const Arguments& arguments) {
        open(arguments);
        ASSERT_TRUE(this->runUntil([&] { return loaded(); }));
        this->drainRequestsAndImages();
    }

    // The first page has arrived.
    bool loaded() {
        if (!vc->presenter) return false;
        if constexpr (requires { vc->presenter->providersCount(); }) {
            return vc->presenter->providersCount().has_value();
        } else {
            return vc->presenter->serviceCount().has_value();
        }
    }

    Presenter& presenter() { return static_cast<Presenter&>(*vc->presenter); }

    int rows() { return this->rowsOf(*table); }

    // The row, scrolled into view.
    std::shared_ptr<Cell> row(int index) {
        table->scrollToRow(IndexPath::forRow(index), UITableViewScrollPosition::none);
        return std::dynamic_pointer_cast<Cell>(table->cellForRow(IndexPath::forRow(index)));
    }

    std::string countText() { return vc->totalResultCountLbl()->text().value_or("(none)"); }

    // Shows the last row anew, as scrolling up and down again does, and waits until nothing loads.
    void showLastRow() {
        this->showLastRowOf(*table, [&] { return !presenter().isfeatching; });
    }

    std::shared_ptr<Screen> vc;
    std::shared_ptr<UITableView> table;
};

}  // namespace quil
