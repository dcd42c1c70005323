/*
 * Tests for the main-categories screen, run against the sandbox's category list and asset server.
 * Each test may script the next category reply, shows a `ServicesVC`, and drains requests and
 * image loads before reading the grid. The tests cover the placeholders, the names and pictures,
 * the item layout, which taps push which screen, pull-to-refresh after a failure, how each kind of
 * reply is handled, and a reply that arrives after the screen is gone.
 */
#include "HomeTestFixture.h"

#include "quil/car/home/CarCategoryVC.h"
#include "quil/finishing/home/FinishingCategoryVC.h"
#include "quil/home/categories/CategoriesVC.h"
#include "quil/home/services/ServicesCell.h"
#include "quil/home/services/ServicesVC.h"
#include "quil/wedding/home/WeddingCategoryVC.h"

#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIRefreshControl.h"
#include "platform/widgets/SkeletonView.h"

#include <gmock/gmock.h>

#include <ostream>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace quil {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

constexpr const char* mainCategoriesPath = "QuilCategories/main-categories";

// Builds one category object with id 100 plus type and a fixed image path; the name is spliced
// unescaped. For example, `category(7, "Cars")` gives id 107, type 7.
std::string category(int type, const std::string& name) {
    return R"({"id": )" + std::to_string(100 + type) + R"(, "name": ")" + name + R"(", "type": )" +
           std::to_string(type) + R"(, "imageUrl": "uploads/categories/car.png", "isFeatured": false})";
}

class ServicesScreenTest : public HomeTestFixture {
protected:
    std::shared_ptr<ServicesVC> showServices() {
        auto services = std::make_shared<ServicesVC>();
        navigation = show(services);
        return services;
    }

    // The names of every item, scrolling each into view.
    static std::vector<std::string> names(UICollectionView& grid) { return itemNames<ServicesCell>(grid); }

    std::shared_ptr<UINavigationController> navigation;
};

TEST_F(ServicesScreenTest, ShowsTenUntouchablePlaceholderCellsUntilTheReplyArrives) {
    auto services = showServices();
    auto grid = services->servicesCollectionView();
    ASSERT_TRUE(grid);

    EXPECT_EQ(grid->numberOfItems(0), ServicesVC::placeholderItems);
    ASSERT_FALSE(grid->visibleCells().empty());
    for (const auto& cell : grid->visibleCells()) {
        EXPECT_TRUE(isSkeletonActive(*cell));
        EXPECT_FALSE(cell->isUserInteractionEnabled());
    }
    // The tap on a placeholder is refused.
    EXPECT_FALSE(grid->simulateSelectItem(IndexPath::forItem(0)));
}

TEST_F(ServicesScreenTest, ListsTheTenCategoriesOfTheCatalogueWithTheirPictures) {
    auto services = showServices();
    drain();
    auto grid = services->servicesCollectionView();

    // The unscripted sandbox reply lists these ten categories in this order.
    EXPECT_THAT(names(*grid), ElementsAre("Health", "Education", "Insurance", "GYM", "Wedding", "Others", "Car",
                                          "Finishing", "Travel", "BillPayment"));
    // The second drain lets the image loads started by the first layout finish before the pictures
    // are checked.
    drain();
    for (const auto& cell : grid->visibleCells()) {
        EXPECT_FALSE(isSkeletonActive(*cell));
        EXPECT_TRUE(cell->isUserInteractionEnabled());
        auto typed = std::dynamic_pointer_cast<ServicesCell>(cell);
        ASSERT_TRUE(typed);
        EXPECT_TRUE(typed->image()->image()) << "the picture loads from the asset server";
    }
    const auto assets = server.assetRequests();
    for (const char* picture : {"uploads/categories/health.png", "uploads/categories/bill-payment.png"})
        EXPECT_NE(std::find(assets.begin(), assets.end(), picture), assets.end()) << picture;
}

TEST_F(ServicesScreenTest, ItemsAreHalfTheWidthLessOnePointAndStandTwoPerLine) {
    auto services = showServices();
    drain();
    auto grid = services->servicesCollectionView();
    ASSERT_EQ(grid->frame().width(), 375);

    auto first = grid->layoutAttributesForItem(IndexPath::forItem(0));
    auto second = grid->layoutAttributesForItem(IndexPath::forItem(1));
    auto third = grid->layoutAttributesForItem(IndexPath::forItem(2));
    ASSERT_TRUE(first && second && third);
    // On a 375-point grid, 375 / 2 − 1 = 186.5 points wide and 160 high.
    EXPECT_EQ(first->frame.size, (CGSize{186.5, 160}));
    EXPECT_EQ(first->frame.minY(), second->frame.minY());
    // Items 0 and 1 share a line and item 2 starts the next, so exactly two fit per line.
    EXPECT_GT(third->frame.minY(), first->frame.minY());
}

using ScreenCheck = std::function<bool(const std::shared_ptr<UIViewController>&)>;

template <typename Screen>
ScreenCheck is() {
    // Wraps a type test in a checker, so a table can state which screen a tap must push.
    return [](const std::shared_ptr<UIViewController>& screen) { return std::dynamic_pointer_cast<Screen>(screen) != nullptr; };
}

struct TapCase {
    int item;
    const char* name;
    ScreenCheck pushed;  // none: nothing is pushed
};

TEST_F(ServicesScreenTest, FourCategoriesOpenTheirVerticalAndTheOthersNothing) {
    auto services = showServices();
    drain();
    auto grid = services->servicesCollectionView();
    const std::vector<TapCase> cases = {
        {0, "Health", is<CategoriesVC>()},    {1, "Education", nullptr}, {2, "Insurance", nullptr},
        {3, "GYM", nullptr},                  {4, "Wedding", is<WeddingCategoryVC>()},
        {5, "Others", nullptr},               {6, "Car", is<CarCategoryVC>()},
        {7, "Finishing", is<FinishingCategoryVC>()}, {8, "Travel", nullptr}, {9, "BillPayment", nullptr}};

    // Counts the empty log lines, which are the only trace a tap on a category without a screen
    // leaves.
    auto emptyLines = [this] { return std::count(lines.begin(), lines.end(), std::string()); };
    for (const auto& tap : cases) {
        // Each item is scrolled into view before the tap.
        grid->scrollToItem(IndexPath::forItem(tap.item), UICollectionViewScrollPosition::none);
        const auto emptyLinesBefore = emptyLines();
        ASSERT_TRUE(grid->simulateSelectItem(IndexPath::forItem(tap.item))) << tap.name;
        // A category without a screen only writes an empty line to the log.
        EXPECT_EQ(emptyLines() - emptyLinesBefore, tap.pushed ? 0 : 1) << tap.name;
        if (!tap.pushed) {
            EXPECT_EQ(navigation->viewControllers().size(), 1u) << tap.name;
            continue;
        }
        ASSERT_EQ(navigation->viewControllers().size(), 2u) << tap.name;
        EXPECT_TRUE(tap.pushed(navigation->topViewController())) << tap.name;
        // Popping and draining returns to the single-screen stack and ends the pushed screen's
        // requests before the next tap.
        navigation->popViewController(true);
        drain();
    }
}

TEST_F(ServicesScreenTest, WithoutANavigationControllerATapOpensNothing) {
    auto services = std::make_shared<ServicesVC>();
    showAlone(services);
    drain();
    // The tap is accepted, but with no navigation controller nothing is pushed or presented.
    ASSERT_TRUE(services->servicesCollectionView()->simulateSelectItem(IndexPath::forItem(0)));
    EXPECT_FALSE(services->navigationController());
    EXPECT_FALSE(services->presentedViewController());
}

TEST_F(ServicesScreenTest, AFailingPullEndsTheRefreshingAndKeepsTheList) {
    auto services = showServices();
    drain();
    auto grid = services->servicesCollectionView();
    ASSERT_TRUE(services->refresher);
    EXPECT_TRUE(grid->alwaysBounceVertical());

    server.scriptNextReply(mainCategoriesPath, reply(500, ""));
    grid->simulatePullToRefresh();
    // Refreshing starts at once on the pull and must end even when the reply fails, leaving the
    // ten earlier categories.
    EXPECT_TRUE(services->refresher->isRefreshing());
    drain();

    EXPECT_FALSE(services->refresher->isRefreshing());
    EXPECT_EQ(grid->numberOfItems(0), 10);
    EXPECT_EQ(names(*grid).front(), "Health");

    // The control can be pulled again, and a good reply replaces the list.
    server.scriptNextReply(mainCategoriesPath,
                           reply(200, R"({"status": true, "data": [)" + category(7, "Cars") + "]}"));
    grid->simulatePullToRefresh();
    EXPECT_TRUE(services->refresher->isRefreshing());
    drain();
    EXPECT_FALSE(services->refresher->isRefreshing());
    EXPECT_THAT(names(*grid), ElementsAre("Cars"));
    // Three requests: the first load, the failed pull and the good pull.
    EXPECT_EQ(requestsTo("/QuilCategories/main-categories").size(), 3u);
}

struct ServicesReplyCase {
    const char* what;
    std::string body;
    // Unused when `placeholders` is true.
    std::vector<std::string> names;  // empty with `placeholders`
    bool placeholders;
};

void PrintTo(const ServicesReplyCase& c, std::ostream* out) { *out << c.what; }

class ServicesReplyTest : public ServicesScreenTest, public ::testing::WithParamInterface<ServicesReplyCase> {};

TEST_P(ServicesReplyTest, ShowsTheWholeReplyOrKeepsThePlaceholders) {
    server.scriptNextReply(mainCategoriesPath, reply(200, GetParam().body));
    auto services = showServices();
    drain();
    auto grid = services->servicesCollectionView();

    if (GetParam().placeholders) {
        EXPECT_EQ(grid->numberOfItems(0), 10);
        for (const auto& cell : grid->visibleCells()) EXPECT_TRUE(isSkeletonActive(*cell));
    } else {
        EXPECT_THAT(names(*grid), ElementsAreArray(GetParam().names));
    }
}

// A reply is taken whole or not at all. One out-of-range type, a missing imageUrl or status false
// keeps all ten placeholders, while a null name shows as "" and an empty list shows no items.
INSTANTIATE_TEST_SUITE_P(
    Replies, ServicesReplyTest,
    ::testing::Values(
        ServicesReplyCase{"empty", R"({"status": true, "data": []})", {}, false},
        ServicesReplyCase{"null name", R"({"status": true, "data": [{"id": 1, "name": null, "type": 2, "imageUrl": "x.png", "isFeatured": true}]})", {""}, false},
        ServicesReplyCase{"type out of range", R"({"status": true, "data": [)" + category(1, "A") + "," + category(11, "B") + "]}", {}, true},
        ServicesReplyCase{"missing imageUrl", R"({"status": true, "data": [{"id": 1, "name": "A", "type": 1, "isFeatured": true}]})", {}, true},
        ServicesReplyCase{"status false", R"({"status": false, "message": "down", "data": []})", {}, true}),
    NamedByWhat());

TEST_F(ServicesScreenTest, AReplyAfterTheScreenWasPoppedChangesNothing) {
    auto root = std::make_shared<UIViewController>();
    navigation = show(root);
    sandbox::ScriptedReply late = reply(200, R"({"status": true, "data": []})");
    // The delay leaves time to push and pop the screen before the reply could arrive.
    late.delay = std::chrono::milliseconds(100);
    server.scriptNextReply(mainCategoriesPath, late);

    std::weak_ptr<ServicesVC> weakServices;
    std::weak_ptr<ServicesPresenterProtocol> weakPresenter;
    {
        auto services = std::make_shared<ServicesVC>();
        navigation->pushViewController(services, true);
        weakServices = services;
        weakPresenter = services->presenter;
        navigation->popViewController(true);
    }
    EXPECT_TRUE(weakServices.expired());
    EXPECT_TRUE(weakPresenter.expired());
    drain();
    // Both the screen and its presenter must expire at the pop, and since nothing requests the
    // list, the stack is back to the root alone.
    EXPECT_EQ(requestsTo("/QuilCategories/main-categories").size(), 0u);  // nobody would read the reply: it is never sent
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

}  // namespace
}  // namespace quil
