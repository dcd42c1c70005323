// The medical search results: a full, a short and an empty list, placeholders before a list, and
// the row layout from the host's main bundle or the library's own.
#include "MedicalScreenFixture.h"

#include "quil/medical/providers/AllMedicalCell.h"
#include "quil/medical/search/SearchMedicalProviderVC.h"
#include "resources/FrameworkBundle.h"

#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UITableView.h"
#include "platform/widgets/SkeletonView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace quil {
namespace {

// An entry whose id and name are both the given name; a type of nullopt leaves the entry without
// one.
CatMedicalProvider provider(std::string name, double startFrom, std::optional<std::int64_t> type) {
    CatMedicalProvider entry;
    entry.id = name;
    entry.name = std::move(name);
    entry.startFrom = startFrom;
    entry.type = type;
    return entry;
}

class SearchResultsTests : public MedicalScreenFixture {
protected:
    // Sets the list before the push, so the screen has it when it loads. With callShowHide set,
    // showHideEmptyView runs afterwards, as a creator would call it after filling the list.
    void show(std::optional<std::vector<CatMedicalProvider>> providers, bool callShowHide = true) {
        vc = std::make_shared<SearchMedicalProviderVC>("SearchMedicalProviderVC", frameworkBundle());
        vc->tableData = std::move(providers);
        nav->pushViewController(vc, true);
        if (callShowHide) vc->showHideEmptyView();
        table = vc->searchTableView();
        ASSERT_NE(table, nullptr);
        table->layoutIfNeeded();
    }

    // Scrolls the row into view and lays the table out, so cellForRow returns a configured cell.
    std::shared_ptr<AllMedicalCell> row(int index) {
        table->scrollToRow(IndexPath::forRow(index), UITableViewScrollPosition::none);
        table->layoutIfNeeded();
        return std::dynamic_pointer_cast<AllMedicalCell>(table->cellForRow(IndexPath::forRow(index)));
    }

    std::shared_ptr<SearchMedicalProviderVC> vc;
    std::shared_ptr<UITableView> table;
};

TEST_F(SearchResultsTests, ListsTheGivenProvidersUnderItsTitle) {
    std::vector<CatMedicalProvider> providers;
    // Twelve providers, so the last row has to be scrolled to. The second is replaced with a type
    // 2 provider whose price has a fraction.
    for (int index = 0; index < 12; ++index) providers.push_back(provider("P" + std::to_string(index), 1500, 1));
    providers[1] = provider("Nile Hospital", 12500.4, 2);
    show(providers);
    // The title comes from the fixture's English "Search.Result" string.
    EXPECT_EQ(vc->title(), "Search results");
    EXPECT_EQ(table->numberOfRows(0), 12);
    EXPECT_EQ(table->rectForRow(IndexPath::forRow(0)).height(), 150);
    EXPECT_TRUE(vc->containerView()->isHidden());
    EXPECT_TRUE(vc->totalResultCountLbl()->isHidden());
    EXPECT_FALSE(nav->navigationBar()->isHidden());
    auto second = row(1);
    EXPECT_FALSE(isSkeletonActive(*second));
    EXPECT_EQ(textOf(second->docName), "Nile Hospital");
    EXPECT_EQ(textOf(second->catName), std::nullopt) << "an absent speciality leaves the label without text";
    EXPECT_EQ(textOf(second->rate), "1.0");
    EXPECT_EQ(textOf(second->price), " 12,500 EGP/Month") << "the cell's own English price has two blanks";
    EXPECT_EQ(textOf(row(11)->docName), "P11");
    table->simulateSelectRow(IndexPath::forRow(0));
    EXPECT_EQ(nav->topViewController(), vc) << "a row opens nothing";

    // The language is switched after the rows exist. configureCell is therefore called again by
    // hand to show the Arabic digits and suffix, with no space between them.
    useLanguage("ar");
    second = row(1);
    second->configureCell(provider("Nile Hospital", 750, 2));
    EXPECT_EQ(textOf(second->price), "٧٥٠جنيه/شهر");
}

TEST_F(SearchResultsTests, AShortListShowsItsRowsAndAnEmptyOneTheEmptyState) {
    show(std::vector<CatMedicalProvider>{provider("A", 1, 1), provider("B", 2, 2), provider("C", 3, 3)});
    EXPECT_EQ(table->numberOfRows(0), 3);
    EXPECT_EQ(textOf(row(2)->docName), "C");
    nav->popViewController(false);

    // The first screen is popped before a second one is pushed, so vc and table now refer to a
    // screen with an empty list.
    show(std::vector<CatMedicalProvider>{});
    EXPECT_EQ(table->numberOfRows(0), 0);
    EXPECT_FALSE(vc->containerView()->isHidden());
}

TEST_F(SearchResultsTests, WithoutAListTenPlaceholderRowsStayUntilTheCreatorFillsIt) {
    // No list at all: the table shows ten skeleton rows instead of zero.
    show(std::nullopt);
    EXPECT_EQ(table->numberOfRows(0), 10);
    EXPECT_TRUE(isSkeletonActive(*row(0)));
    EXPECT_FALSE(vc->containerView()->isHidden()) << "no list: the empty state shows over the placeholders";
    EXPECT_FALSE(table->isHidden());

    // Filling the list and calling showHideEmptyView swaps the placeholders for the real row and
    // hides the empty state.
    vc->tableData = std::vector<CatMedicalProvider>{provider("A", 1, 1)};
    vc->showHideEmptyView();
    table->layoutIfNeeded();
    EXPECT_EQ(table->numberOfRows(0), 1);
    EXPECT_TRUE(vc->containerView()->isHidden());
    EXPECT_EQ(textOf(row(0)->docName), "A");
}

TEST_F(SearchResultsTests, ARowPastTheEndOfAListThatShrankStaysAPlaceholder) {
    show(std::vector<CatMedicalProvider>{provider("A", 1, 1), provider("B", 2, 2)});
    vc->tableData->pop_back();  // changed without a reload: the table still counts two rows
    // cellForRowAt is called directly for row 1, which is now past the list's single entry; it
    // must still return a cell, left as a skeleton.
    auto cell = std::dynamic_pointer_cast<AllMedicalCell>(vc->cellForRowAt(*table, IndexPath::forRow(1)));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(isSkeletonActive(*cell));
}

TEST_F(SearchResultsTests, TheRowLayoutComesFromTheHostsMainBundleWhenItShipsOne) {
    // While the host bundle ships no AllMedicalCell layout, the library's own bundle supplies it.
    EXPECT_EQ(SearchMedicalProviderVC::rowLayoutBundle("AllMedicalCell"), frameworkBundle());
    std::filesystem::create_directories(bundleDirectory() / "layouts");
    // A minimal host layout that gives docName tag 77, so the loaded row shows which bundle it
    // came from.
    std::ofstream(bundleDirectory() / "layouts" / "AllMedicalCell.json") << R"({"class": "AllMedicalCell",
        "root": {"class": "AllMedicalCell", "frame": [0, 0, 375, 150], "subviews": [
          {"class": "UIImageView", "frame": [0, 0, 10, 10], "outlet": "docImg"},
          {"class": "UILabel", "frame": [0, 10, 300, 20], "outlet": "docName", "attributes": [["tag", 77]]},
          {"class": "UILabel", "frame": [0, 30, 300, 20], "outlet": "catName"},
          {"class": "UILabel", "frame": [0, 50, 300, 20], "outlet": "price"},
          {"class": "UILabel", "frame": [0, 70, 300, 20], "outlet": "rate"}]}})";
    EXPECT_TRUE(SearchMedicalProviderVC::rowLayoutBundle("AllMedicalCell")->isMainBundle());
    show(std::vector<CatMedicalProvider>{provider("A", 1, 1)});
    auto cell = row(0);
    EXPECT_EQ(cell->docName.lock()->tag(), 77) << "the host's row layout";
    EXPECT_EQ(textOf(cell->docName), "A");
}

}  // namespace
}  // namespace quil
