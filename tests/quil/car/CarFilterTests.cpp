/*
 * Tests the car filter screen. It fetches its choices once from the pre-filter endpoint and fills
 * four dropdowns. A pick resolves the id by the entry's position, so duplicate names keep their
 * own ids. Choosing a city refills the areas and drops any chosen area, and Search pushes a
 * provider list in filter mode carrying the chosen ids. The fixture helpers are meant to be used
 * in this order: open or openLoaded pushes the screen, pick presses a field's button and then
 * chooses an entry, and search presses Next and returns the pushed list's presenter.
 */
#include "quil/car/CarScreens.h"
#include "quil/car/filter/CarFilterVC.h"
#include "quil/car/home/CarCategoryPresenterProtocol.h"
#include "quil/car/home/CarCategoryVC.h"
#include "quil/car/provider-list/CarProvidersListPresenter.h"
#include "quil/car/provider-list/CarProvidersListVC.h"

#include "CarScreenFixture.h"

#include "quil/ui/ViewDesignable.h"

#include "platform/uikit/UITextField.h"
#include "platform/widgets/DropDown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace quil {
namespace {

using sandbox::ScriptedReply;

constexpr const char* preFilterPath = "/CarServices/PreCarServices";

class CarFilterTests : public CarScreenFixture {
protected:
    void open() {
        vc = makeCarFilter();
        nav->pushViewController(vc, true);
    }
    void openLoaded() {
        open();
        // The choices arrive asynchronously, and a filled city list is the sign that the reply has
        // been applied.
        ASSERT_TRUE(runUntil([&] { return !vc->cityDropDown->dataSource().empty(); }));
    }

    // Opens the list with `press` and picks the `occurrence`-th entry named `name`.
    void pick(void (CarFilterVC::*press)(const std::shared_ptr<UIView>&), DropDown& list, const std::string& name,
              int occurrence = 1) {
        ((*vc).*press)(nullptr);
        ASSERT_TRUE(list.isVisible());
        const auto& items = list.dataSource();
        int seen = 0;
        // Only matching names are counted. For the brand list at 184, occurrence 2 of "Kia" skips
        // index 3 and picks index 7.
        for (std::size_t index = 0; index < items.size(); ++index) {
            if (items[index] == name && ++seen == occurrence) {
                ASSERT_TRUE(list.simulatePick(static_cast<int>(index)));
                return;
            }
        }
        // Reached when the list has fewer than `occurrence` entries with that name.
        FAIL() << "no entry " << name;
    }

    std::string text(const std::weak_ptr<UITextField>& field) { return field.lock()->text(); }

    // Search, then the filter ids the pushed list was given.
    CarProvidersListPresenter& search() {
        vc->nextBtnPressed(nullptr);
        auto list = top<CarProvidersListVC>();
        EXPECT_NE(list, nullptr);
        // The pushed list is expected to hold a CarProvidersListPresenter, and its fields show
        // what the filter passed on.
        return static_cast<CarProvidersListPresenter&>(*list->presenter);
    }

    std::shared_ptr<CarFilterVC> vc;
};

TEST_F(CarFilterTests, LoadsTheChoicesOnceForTheCarCategoryIntoFourStyledLists) {
    openLoaded();
    EXPECT_EQ(vc->title(), "Filter");
    drainRequestsAndImages();
    // Even after every pending request has drained, exactly one choices request was made, and it
    // carried category 5.
    const auto requests = requestsTo(preFilterPath);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].query, "MainCategoryId=5");
    EXPECT_EQ(vc->carBrandsDropDown->dataSource(),
              (std::vector<std::string>{"Toyota", "Hyundai", "Nissan", "Kia", "Chevrolet", "Mercedes-Benz", "BMW", "Kia"}));
    EXPECT_EQ(vc->cityDropDown->dataSource(), (std::vector<std::string>{"Cairo", "Giza", "Alexandria", "Suez"}));
    EXPECT_EQ(vc->carServicesDropDown->dataSource().size(), 10u);
    // Areas stay empty until a city is picked.
    EXPECT_TRUE(vc->areaDropDown->dataSource().empty());
    // Each dropdown hangs from its field's view and uses a corner radius of 10.
    EXPECT_EQ(vc->carBrandsDropDown->anchorView(), std::static_pointer_cast<UIView>(vc->carBrandsView.lock()));
    EXPECT_EQ(vc->carBrandsDropDown->cornerRadius(), 10);
}

TEST_F(CarFilterTests, TwoEntriesWithOneNamePickTheirOwnIds) {
    openLoaded();
    pick(&CarFilterVC::carBrandsBtnPressed, *vc->carBrandsDropDown, "Kia", 2);
    // The second "Kia" resolves to id 8 and the first to id 4, so ids come from the picked index,
    // not from matching the name.
    EXPECT_EQ(vc->selectedcarBrandsId, 8);
    EXPECT_EQ(text(vc->carBrandsTxt), "Kia");
    pick(&CarFilterVC::carBrandsBtnPressed, *vc->carBrandsDropDown, "Kia", 1);
    EXPECT_EQ(vc->selectedcarBrandsId, 4);

    // Two areas named alike in two cities keep their own ids too.
    pick(&CarFilterVC::cityBtnPressed, *vc->cityDropDown, "Alexandria");
    // Alexandria's "Nasr City" is 302, while Cairo's is 101 (see 244).
    pick(&CarFilterVC::areaBtnPressed, *vc->areaDropDown, "Nasr City");
    EXPECT_EQ(vc->selectedAreaId, 302);
}

TEST_F(CarFilterTests, ANewCityRefillsTheAreasAndDropsTheChosenArea) {
    openLoaded();
    // Clears the recorded output so that only the lines logged by this pick are compared.
    lines.clear();
    pick(&CarFilterVC::cityBtnPressed, *vc->cityDropDown, "Cairo");
    EXPECT_EQ(vc->selectedCityId, 1);
    // The expected order is the pick, then one line per area of the new city, then the city's id.
    EXPECT_EQ(lines, (std::vector<std::string>{"Selected item: Cairo at index: 0", "AREAS IS : Nasr City",
                                               "AREAS IS : Maadi", "AREAS IS : Heliopolis", "ID==>>> 1"}))
        << "the pick, every area of the new city, then the city's id";
    EXPECT_EQ(vc->areaDropDown->dataSource(), (std::vector<std::string>{"Nasr City", "Maadi", "Heliopolis"}));
    pick(&CarFilterVC::areaBtnPressed, *vc->areaDropDown, "Maadi");
    EXPECT_EQ(vc->selectedAreaId, 102);
    EXPECT_EQ(text(vc->areaTxt), "Maadi");

    pick(&CarFilterVC::cityBtnPressed, *vc->cityDropDown, "Giza");
    // Changing the city clears the area id and text and brings back the "Area" placeholder.
    EXPECT_EQ(vc->selectedAreaId, std::nullopt);
    EXPECT_EQ(text(vc->areaTxt), "");
    EXPECT_EQ(vc->areaTxt.lock()->placeholder(), "Area");
    EXPECT_EQ(vc->areaDropDown->dataSource(), (std::vector<std::string>{"Dokki", "Sheikh Zayed"}));
    // With no area chosen, the list gets no location.
    EXPECT_EQ(search().locationID, std::nullopt);

    // Pops the list so that the filter is on top again for the next pick.
    nav->popViewController(false);
    // A city without areas leaves the area list empty.
    pick(&CarFilterVC::cityBtnPressed, *vc->cityDropDown, "Suez");
    // Suez has no areas, so opening the area list shows nothing.
    vc->areaBtnPressed(nullptr);
    EXPECT_TRUE(vc->areaDropDown->dataSource().empty());
}

TEST_F(CarFilterTests, SearchOpensTheListInFilterModeWithTheAreaAsTheLocation) {
    openLoaded();
    pick(&CarFilterVC::carServicesBtnPressed, *vc->carServicesDropDown, "Maintenance");
    pick(&CarFilterVC::carBrandsBtnPressed, *vc->carBrandsDropDown, "Hyundai");
    pick(&CarFilterVC::cityBtnPressed, *vc->cityDropDown, "Cairo");
    pick(&CarFilterVC::areaBtnPressed, *vc->areaDropDown, "Nasr City");
    server.clearRequests();

    auto& list = search();
    // Each id traces back to its pick: Hyundai 2, Nasr City 101, Maintenance 1. Category id and
    // search text stay unset in filter mode.
    EXPECT_EQ(list.fromePage, FromPage::Filter);
    EXPECT_EQ(list.brandID, 2);
    EXPECT_EQ(list.locationID, 101);
    EXPECT_EQ(list.serviceID, 1);
    EXPECT_EQ(list.catId, std::nullopt);
    EXPECT_EQ(list.searchText, std::nullopt);
    ASSERT_TRUE(runUntil([&] { return list.serviceCount().has_value(); }));
    drainRequestsAndImages();
    const auto requests = requestsTo("/CarServices");
    ASSERT_EQ(requests.size(), 1u);
    // The list's first-page request carries the three ids together with page 1 and page size 10.
    EXPECT_EQ(requests[0].query, "brands=2&locations=101&page=1&pageSize=10&services=1");
    // The filter stays below the list.
    EXPECT_EQ(nav->viewControllers().size(), 3u);
}

TEST_F(CarFilterTests, ClearForgetsEveryChoiceButKeepsTheLists) {
    openLoaded();
    pick(&CarFilterVC::carBrandsBtnPressed, *vc->carBrandsDropDown, "BMW");
    pick(&CarFilterVC::cityBtnPressed, *vc->cityDropDown, "Giza");
    pick(&CarFilterVC::areaBtnPressed, *vc->areaDropDown, "Dokki");
    vc->clearFilterAction(nullptr);
    // All four fields are blanked.
    for (const auto& field : {vc->carServicesTxt, vc->carBrandsTxt, vc->cityTxt, vc->areaTxt}) EXPECT_EQ(text(field), "");
    // Giza's two areas stay loaded after clearing, and only the choices are forgotten.
    EXPECT_EQ(vc->areaDropDown->dataSource().size(), 2u);
    auto& list = search();
    // After Clear, the search passes no ids at all.
    EXPECT_EQ(list.brandID, std::nullopt);
    EXPECT_EQ(list.locationID, std::nullopt);
    EXPECT_EQ(list.serviceID, std::nullopt);
    nav->popViewController(false);
    // With no city chosen the area list empties when opened.
    vc->areaBtnPressed(nullptr);
    EXPECT_TRUE(vc->areaDropDown->dataSource().empty());
}

TEST_F(CarFilterTests, AFailedOrEmptyReplyLeavesTheListsEmptyAndSearchStillWorks) {
    // These are a server error, a reply without data, and brands using the key logoUrl, which the
    // filter record rejects (see CarRecordsTests), so all three leave the lists empty.
    const std::vector<ScriptedReply> replies = {
        ScriptedReply::reply(500),
        ScriptedReply::reply(200, R"({"status": true})"),
        ScriptedReply::reply(200, R"({"status": true, "data": {"brands": [{"name": "X", "id": 1, "logoUrl": "x"}]}})"),
    };
    for (const auto& reply : replies) {
        server.scriptNextReply(preFilterPath, reply);
        open();
        drainRequestsAndImages();
        EXPECT_TRUE(vc->carBrandsDropDown->dataSource().empty());
        EXPECT_TRUE(vc->cityDropDown->dataSource().empty());
        // Search still pushes a list. The two pops remove the list and then the filter, ready for
        // the next reply.
        EXPECT_NE(&search(), nullptr);
        nav->popViewController(false);
        nav->popViewController(false);
    }
}

TEST_F(CarFilterTests, CloseGoesBackToTheOpeningScreen) {
    openLoaded();
    vc->dismissAction(nullptr);
    // The root is the screen that sat under the filter.
    EXPECT_EQ(nav->topViewController(), root);
}

// Closing the filter over a car home still loading its first page: the filter's own request never
// completes, the home's reply still arrives.
TEST_F(CarFilterTests, CloseCancelsOnlyTheFiltersRequests) {
    using namespace std::chrono_literals;
    // The filter's reply is held back longer (2s) than the home's (1s), so the filter can be
    // closed while its request is still pending.
    server.scriptNextReply(preFilterPath, ScriptedReply::reply(200, R"({"status": true, "data": {}})").delayedBy(2s));
    server.scriptNextReply("/CarServices/CarServiceCategories",
                           ScriptedReply::reply(200, R"({"status": true, "totalPages": 1, "data": []})").delayedBy(1s));
    auto home = std::make_shared<CarCategoryVC>();
    nav->pushViewController(home, false);
    open();
    // Both requests are pending: the home's categories and the filter's choices.
    ASSERT_EQ(HTTPSession::shared().tasksInFlight(), 2u);
    ASSERT_TRUE(runUntil([&] { return requestsTo(preFilterPath).size() == 1; }));
    // Dismissing cancels only the filter's task. The home's delayed reply must still arrive and
    // fill its presenter.
    vc->dismissAction(nullptr);
    EXPECT_EQ(nav->topViewController(), home);
    ASSERT_TRUE(runUntil([&] { return home->presenter->categoriesCount().has_value(); }))
        << "the home beneath stays on its placeholders";
    drainRequestsAndImages();
    // The cancelled reply was never applied, so the cities stay empty.
    EXPECT_TRUE(vc->cityDropDown->dataSource().empty()) << "the cancelled reply never arrived";
    EXPECT_EQ(requestsTo(preFilterPath).size(), 1u);
}

}  // namespace
}  // namespace quil
