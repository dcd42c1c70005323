/*
 * Tests the wedding filter screen against the scripted server. Each test pushes the screen and
 * lets the prefilter reply fill the city, category and provider-name lists. It then works the
 * drop-downs and the search field and checks the query that the pushed providers list sends. open
 * or openLoaded must run before any other helper, since they set vc and field. filterQuery counts
 * earlier provider requests, so it returns only the query its own tap caused. The last two tests
 * cover prefilter replies without lists and closing the screen while its request is still in
 * flight.
 */
#include "quil/core/APICLient.h"
#include "quil/wedding/WeddingScreens.h"
#include "quil/wedding/filter/WeddingFilterVC.h"
#include "quil/wedding/home/WeddingCategoryPresenterProtocol.h"
#include "quil/wedding/home/WeddingCategoryVC.h"
#include "quil/wedding/home/WeddingProviderModel.h"
#include "quil/wedding/provider-list/WeddingProvidersListVC.h"

#include "WeddingScreenFixture.h"

#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITextField.h"
#include "platform/widgets/DropDown.h"
#include "platform/widgets/SearchTextField.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace quil {
namespace {

using sandbox::ScriptedReply;
using namespace std::chrono_literals;

// The prefilter request fills the three lists; the providers request is the one the list pushed by
// Apply sends, and its query carries the filter's choices.
constexpr const char* preFilterPath = "/Wedding/preFilter";
constexpr const char* filterProvidersPath = "/Wedding/GetProvidersByCategoryId";

class WeddingFilterTests : public WeddingScreenFixture {
protected:
    void open() {
        vc = makeWeddingFilter();
        nav->pushViewController(vc, true);
        field = vc->searchTextField.lock();
        // An ASSERT here ends only this helper, not the calling test.
        ASSERT_NE(field, nullptr);
    }

    void openLoaded() {
        open();
        // Only the city list is waited on; the tests read the category list and the name
        // suggestions right after it without a further wait.
        ASSERT_TRUE(runUntil([&] { return !vc->cityDropDown->dataSource().empty(); }));
    }

    // Opens a box's drop-down with its button.
    static void tapBox(const std::shared_ptr<UIView>& box) {
        // The box's drop-down button must be its last subview: any other last view makes the cast
        // yield null.
        std::dynamic_pointer_cast<UIButton>(box->subviews().back())->simulateTap();
    }
    // Opens a box's drop-down and picks the row `index`.
    static void pick(const std::shared_ptr<UIView>& box, DropDown& dropDown, int index) {
        tapBox(box);
        ASSERT_TRUE(dropDown.isVisible());
        // simulatePick returns false for a row the list does not have, as with the empty list in
        // the no-lists test.
        ASSERT_TRUE(dropDown.simulatePick(index));
    }
    void pickCity(int index) { pick(vc->cityView.lock(), *vc->cityDropDown, index); }
    void pickCategory(int index) { pick(vc->subCatView.lock(), *vc->subCatDropDown, index); }

    // Presses the filter button and answers the query the pushed list sends.
    std::string filterQuery() {
        // Counting first lets a screen that has already filtered once be filtered again: with one
        // earlier request, before is 1 and only a second request counts.
        const std::size_t before = requestsTo(filterProvidersPath).size();
        buttonTitled(vc->view(), "Apply")->simulateTap();
        EXPECT_NE(top<WeddingProvidersListVC>(), nullptr);
        runUntil([&] { return requestsTo(filterProvidersPath).size() > before; });
        const auto queries = queriesTo(filterProvidersPath);
        // An absent request gives the text (none), so the caller's comparison fails instead of
        // reading an empty vector.
        return queries.size() > before ? queries.back() : "(none)";
    }

    std::string cityText() { return vc->cityTxtField.lock()->text(); }
    std::string categoryText() { return vc->subCatTxtField.lock()->text(); }

    std::shared_ptr<WeddingFilterVC> vc;
    std::shared_ptr<SearchTextField> field;
};

TEST_F(WeddingFilterTests, OffersTheRepliesListsAndKeepsTheSwipeBackOff) {
    open();
    EXPECT_EQ(vc->titleLbl.lock()->text(), "Apply");
    EXPECT_FALSE(nav->interactivePopGestureRecognizer()->isEnabled());
    EXPECT_EQ(vc->cityDropDown->anchorView(), vc->cityView.lock());
    EXPECT_EQ(vc->subCatDropDown->cornerRadius(), 10);
    ASSERT_TRUE(runUntil([&] { return !vc->cityDropDown->dataSource().empty(); }));
    // A single prefilter request, sent with an empty query.
    EXPECT_EQ(queriesTo(preFilterPath), std::vector<std::string>{""});
    // Giza appears twice and both rows are kept, each with its own id; the next test picks the
    // second one.
    EXPECT_EQ(vc->cityDropDown->dataSource(),
              (std::vector<std::string>{"Cairo", "Giza", "Alexandria", "Mansoura", "Luxor", "Giza"}));
    // Six entries, one per row, the repeated name included.
    EXPECT_EQ(vc->citiesDict.size(), 6u);
    EXPECT_EQ(vc->subCatDropDown->dataSource().size(), 13u);
    EXPECT_EQ(vc->categoriesDict.at(4), "Bridal dresses");
    EXPECT_EQ(field->items().size(), 58u) << "the two providers named Royal Halls are suggested once";
    EXPECT_EQ(field->theme.bgColor, UIColor::rgb255(42, 52, 115));
    EXPECT_EQ(field->layer()->cornerRadius, 10);

    nav->popViewController(false);
    EXPECT_FALSE(nav->interactivePopGestureRecognizer()->isEnabled()) << "left off, as the screen leaves it";
}

// Ids follow the row index, not the name: row 5 (the second Giza) gives city id 7 while row 1
// gives 2, and each pick replaces only the earlier pick of its own kind.
TEST_F(WeddingFilterTests, APickMapsToItsIdByIndexEvenWhenTwoEntriesShareAName) {
    openLoaded();
    pickCity(5);
    EXPECT_EQ(cityText(), "Giza");
    EXPECT_EQ(vc->selectedCityId, 7);
    EXPECT_TRUE(logged("Selected item: Giza at index: 5"));
    EXPECT_TRUE(logged("ID==>>> 7"));
    pickCategory(0);
    EXPECT_EQ(categoryText(), "Wedding halls");
    EXPECT_EQ(vc->selectedCatId, 1);
    EXPECT_EQ(vc->selectedCityId, 7) << "a sub-category leaves the city alone";
    pickCity(1);
    EXPECT_EQ(vc->selectedCityId, 2);
    EXPECT_EQ(vc->selectedCatId, 1);
    // With no provider chosen, Query is empty; CategoryId comes before CityId, then the first page
    // of ten.
    EXPECT_EQ(filterQuery(), "CategoryId=1&CityId=2&Query=&page=1&pageSize=10");
    auto list = top<WeddingProvidersListVC>();
    // A list opened from the filter has no title, unlike the lists the home's View all and search
    // open.
    EXPECT_EQ(list->title(), "");
    ASSERT_TRUE(runUntil([&] { return list->presenter->serviceCount().has_value(); }));
    EXPECT_EQ(list->presenter->serviceCount(), 8);

    nav->popViewController(false);
    EXPECT_EQ(cityText(), "Giza") << "the choices stay beneath the list";
    // The same choices send the same query again; filterQuery's count picks out this second
    // request.
    EXPECT_EQ(filterQuery(), "CategoryId=1&CityId=2&Query=&page=1&pageSize=10");
}

TEST_F(WeddingFilterTests, TypingSuggestsNamesAndAChosenSuggestionIsTheNameFilteredBy) {
    openLoaded();
    // Lower-case royal still suggests the two Royal names, with the repeated Royal Halls shown
    // once.
    field->simulateTyping("royal");
    ASSERT_TRUE(field->isShowingResults());
    std::vector<std::string> shown;
    for (const auto& row : field->resultRows()) shown.push_back(*row->text());
    EXPECT_EQ(shown, (std::vector<std::string>{"Royal Halls", "Royal Touch Events"}));
    ASSERT_TRUE(field->simulatePickResult(1));
    EXPECT_EQ(field->text(), "Royal Touch Events");
    EXPECT_EQ(vc->selectedProvider, "Royal Touch Events");
    // Without a city or category, only Query and paging are sent, the chosen name appearing with
    // its spaces in the recorded query.
    EXPECT_EQ(filterQuery(), "Query=Royal Touch Events&page=1&pageSize=10");
    nav->popViewController(false);

    // A name that no suggestion matches is sent as typed.
    field->simulateTyping(" XL");
    EXPECT_FALSE(field->isShowingResults());
    EXPECT_EQ(filterQuery(), "Query=Royal Touch Events XL&page=1&pageSize=10");
}

// Clear empties the three choices and their texts and brings back the placeholders. It leaves the
// loaded lists alone, so the next query has only the empty Query and paging.
TEST_F(WeddingFilterTests, ClearForgetsTheChoicesButKeepsTheLists) {
    openLoaded();
    pickCity(0);
    pickCategory(2);
    field->simulateTyping("Bloom");
    ASSERT_TRUE(field->simulatePickResult(0));
    buttonTitled(vc->view(), "filter.clear")->simulateTap();
    EXPECT_FALSE(vc->selectedCityId.has_value());
    EXPECT_FALSE(vc->selectedCatId.has_value());
    EXPECT_EQ(vc->selectedProvider, "");
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(cityText(), "");
    EXPECT_EQ(categoryText(), "");
    EXPECT_EQ(field->placeholder(), "Provider name");
    EXPECT_EQ(vc->cityTxtField.lock()->placeholder(), "City");
    EXPECT_EQ(vc->subCatTxtField.lock()->placeholder(), "Category");
    EXPECT_EQ(vc->cityDropDown->dataSource().size(), 6u);
    EXPECT_EQ(field->items().size(), 58u);
    EXPECT_EQ(filterQuery(), "Query=&page=1&pageSize=10");
}

TEST_F(WeddingFilterTests, WithoutListsTheBoxesOpenEmptyAndTheFilterStillOpensTheList) {
    // Both a server error and a success without data leave every list empty; each pass opens a
    // fresh screen.
    for (const auto& reply : {ScriptedReply::reply(500, R"({"status": false})"),
                              ScriptedReply::reply(200, R"({"status": true})")}) {
        server.scriptNextReply(preFilterPath, reply);
        open();
        drainRequestsAndImages();
        tapBox(vc->cityView.lock());
        EXPECT_TRUE(vc->cityDropDown->isVisible());
        EXPECT_FALSE(vc->cityDropDown->simulatePick(0)) << "an empty list";
        vc->cityDropDown->hide();
        field->simulateTyping("Royal");
        EXPECT_FALSE(field->isShowingResults());
        // After a loaded reply the radius is 10, so the field's styling comes with the lists.
        EXPECT_EQ(field->layer()->cornerRadius, 0) << "the field keeps the look of its layout";
        EXPECT_EQ(filterQuery(), "Query=Royal&page=1&pageSize=10");
        // Popping to the root leaves a clean stack for the next reply's screen.
        nav->popToRootViewController(false);
    }
}

// Closing the filter over a home that is still loading its first page: the filter's own request
// never completes, the home's reply still arrives.
TEST_F(WeddingFilterTests, DismissCancelsOnlyTheFiltersRequestsAndLeaves) {
    // The delays keep both replies pending when the filter opens: the prefilter reply waits 2s and
    // the home's categories reply 1s, so closing the filter cancels a request not yet answered.
    server.scriptNextReply(preFilterPath, ScriptedReply::reply(200, R"({"status": true, "data": {}})").delayedBy(2s));
    server.scriptNextReply("/Wedding/WeddingCategoriesWithFeatured",
                           ScriptedReply::reply(200, R"({"status": true, "totalPages": 1, "data": []})").delayedBy(1s));
    auto home = std::make_shared<WeddingCategoryVC>();
    nav->pushViewController(home, false);
    bool unrelatedReplyArrived = false;
    // A request from a separate APICLient, to show that closing the filter leaves requests it did
    // not send alone.
    APICLient().executeQuery<WeddingProviderModel>(
        {}, APIRouter::getWeddingServiceCategories(),
        [&unrelatedReplyArrived](Result<WeddingProviderModel>) { unrelatedReplyArrived = true; });
    open();
    // Three in flight: the home's categories, the separate request and the filter's prefilter.
    ASSERT_EQ(HTTPSession::shared().tasksInFlight(), 3u);
    ASSERT_TRUE(runUntil([&] { return requestsTo(preFilterPath).size() == 1; }));
    buttonTitled(vc->view(), "filter.close")->simulateTap();
    EXPECT_EQ(nav->topViewController(), home);
    ASSERT_TRUE(runUntil([&] { return home->presenter->categoriesCount().has_value(); }))
        << "the home beneath stays on its placeholders";
    drainRequestsAndImages();
    EXPECT_TRUE(unrelatedReplyArrived);
    // vc still holds the closed screen, so its lists can be read: they stay empty.
    EXPECT_TRUE(vc->cityDropDown->dataSource().empty()) << "the cancelled reply never arrived";
    EXPECT_EQ(requestsTo(preFilterPath).size(), 1u);
}

}  // namespace
}  // namespace quil
