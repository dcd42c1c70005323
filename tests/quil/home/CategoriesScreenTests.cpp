/*
 * Tests CategoriesVC against the sandbox server of HomeTestFixture. The screen starts with
 * skeleton placeholder cells and requests QuilCategories/categories with maincategoryId 1. It
 * replaces the placeholders only when the whole reply decodes with status true; otherwise ten
 * placeholders stay. Further tests cover tile taps with and without a navigation controller, tile
 * sizing, cell height fitting, the search field's return key, and a reply that arrives after the
 * screen is gone.
 */
#include "HomeTestFixture.h"

#include "quil/home/categories/CategoriesVC.h"
#include "quil/home/categories/CategoryCell.h"
#include "quil/home/services/ServicesVC.h"
#include "quil/medical/providers/AllMedicalProviderTabVC.h"

#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UICollectionViewFlowLayout.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITextField.h"
#include "platform/widgets/SkeletonView.h"

#include <gmock/gmock.h>

#include <ostream>

#include <string>
#include <vector>

namespace quil {
namespace {

using ::testing::ElementsAre;

// The path used to script replies. Recorded requests are looked up with a leading slash instead.
constexpr const char* categoriesPath = "QuilCategories/categories";

class CategoriesScreenTest : public HomeTestFixture {
protected:
    // Keeps the navigation controller, so tests can inspect its stack after taps.
    std::shared_ptr<CategoriesVC> showCategories() {
        auto categories = std::make_shared<CategoriesVC>();
        navigation = show(categories);
        return categories;
    }

    static std::vector<std::string> names(UICollectionView& grid) { return itemNames<CategoryCell>(grid); }

    std::shared_ptr<UINavigationController> navigation;
};

TEST_F(CategoriesScreenTest, AsksForTheSubCategoriesOfHealthAndShowsThemAfterTenPlaceholders) {
    auto categories = showCategories();
    auto grid = categories->categoriesCollectionView();
    ASSERT_TRUE(grid);
    // Before any reply, the grid holds placeholderItems skeleton cells that ignore touches and
    // clip to their bounds.
    EXPECT_EQ(grid->numberOfItems(0), CategoriesVC::placeholderItems);
    for (const auto& cell : grid->visibleCells()) {
        EXPECT_TRUE(isSkeletonActive(*cell));
        EXPECT_FALSE(cell->isUserInteractionEnabled());
        EXPECT_TRUE(cell->layer()->masksToBounds);
    }

    // drain lets the request and its reply run through.
    drain();
    const auto requests = requestsTo("/QuilCategories/categories");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].queryValue("maincategoryId"), "1");

    EXPECT_THAT(names(*grid), ElementsAre("Hospitals", "Clinics", "Laboratories", "Radiology", "Dentistry",
                                          "Ophthalmology", "Physiotherapy", "Pharmacies"));
    for (const auto& cell : grid->visibleCells()) {
        EXPECT_FALSE(isSkeletonActive(*cell));
        EXPECT_TRUE(cell->isUserInteractionEnabled());
    }
    EXPECT_EQ(categories->title(), "Medical");
}

TEST_F(CategoriesScreenTest, EveryTileOpensTheSameMedicalProviderList) {
    auto categories = showCategories();
    drain();
    auto grid = categories->categoriesCollectionView();
    // Both the first and the last tile are tried, and last must be above 0 so they differ.
    const int last = grid->numberOfItems(0) - 1;
    ASSERT_GT(last, 0);

    for (int item : {0, last}) {
        // Scrolls first, so the last tile's cell exists before it is tapped.
        grid->scrollToItem(IndexPath::forItem(item), UICollectionViewScrollPosition::none);
        ASSERT_TRUE(grid->simulateSelectItem(IndexPath::forItem(item)));
        // Each tap pushes exactly one screen, an AllMedicalProviderTabVC, whichever tile is
        // tapped. The pop restores the stack for the next tile.
        ASSERT_EQ(navigation->viewControllers().size(), 2u);
        EXPECT_TRUE(std::dynamic_pointer_cast<AllMedicalProviderTabVC>(navigation->topViewController()));
        navigation->popViewController(true);
        drain();
    }
}

TEST_F(CategoriesScreenTest, WithoutANavigationControllerATapOpensNothing) {
    auto categories = std::make_shared<CategoriesVC>();
    showAlone(categories);
    drain();
    ASSERT_TRUE(categories->categoriesCollectionView()->simulateSelectItem(IndexPath::forItem(0)));
    // With no navigation controller, the tap is still handled but nothing can be pushed.
    EXPECT_FALSE(categories->navigationController());
}

TEST_F(CategoriesScreenTest, TilesAreTwiceAsTallAsWide) {
    auto categories = showCategories();
    drain();
    auto grid = categories->categoriesCollectionView();
    ASSERT_EQ(grid->frame().width(), 375);
    auto first = grid->layoutAttributesForItem(IndexPath::forItem(0));
    auto second = grid->layoutAttributesForItem(IndexPath::forItem(1));
    ASSERT_TRUE(first && second);
    // On a 375-point grid a tile is 187 wide (half of 375, cut down from 187.5) and twice that,
    // 374, tall. The first two tiles share a row.
    EXPECT_EQ(first->frame.size, (CGSize{187, 374}));
    EXPECT_EQ(first->frame.minY(), second->frame.minY());

    grid->setFrame(CGRect(0, 148, 321, 664));
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    // Size follows the grid's width: 321 halves to 160.5, which is cut to 160, giving 160 by 320.
    EXPECT_EQ(categories->sizeForItemAt(*grid, *layout, IndexPath::forItem(0)), (CGSize{160, 320}));
}

TEST_F(CategoriesScreenTest, ReturnInTheSearchFieldOnlyHidesTheKeyboard) {
    auto categories = showCategories();
    drain();
    auto field = categories->searchKelvoranTF();
    ASSERT_TRUE(field);
    ASSERT_TRUE(field->becomeFirstResponder());
    // Clears recorded requests, so any request caused by the return key would show.
    server.clearRequests();

    field->simulateReturnKey();
    EXPECT_FALSE(field->isFirstResponder());
    drain();
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(CategoriesScreenTest, TheCellsTakeTheHeightOfTheirContentRoundedUp) {
    auto categories = showCategories();
    drain();
    auto cell = std::dynamic_pointer_cast<CategoryCell>(
        categories->categoriesCollectionView()->cellForItem(IndexPath::forItem(0)));
    ASSERT_TRUE(cell);
    // The name ends at 316 + 50.25 = 366.25. The fitted height rounds up to 367, while the
    // proposal's origin and width are kept.
    cell->name()->setFrame(CGRect(8, 316, 171, 50.25));
    auto proposed = UICollectionViewLayoutAttributes::forCell(IndexPath::forItem(0));
    proposed.frame = CGRect(10, 20, 187, 100);
    const auto fitted = cell->preferredLayoutAttributesFitting(proposed);
    EXPECT_EQ(fitted.frame, CGRect(10, 20, 187, 367));
}

// A scripted reply together with what the grid must then show: its item count, and whether the
// cells stay skeletons.
struct CategoriesReplyCase {
    const char* what;
    int status;
    std::string body;
    int items;
    bool placeholders;
};

// gtest prints a case through this, by its description.
void PrintTo(const CategoriesReplyCase& c, std::ostream* out) { *out << c.what; }

class CategoriesReplyTest : public CategoriesScreenTest, public ::testing::WithParamInterface<CategoriesReplyCase> {};

TEST_P(CategoriesReplyTest, ShowsTheWholeReplyOrKeepsThePlaceholders) {
    // Scripted before the screen is shown, so the screen's first request receives it.
    server.scriptNextReply(categoriesPath, reply(GetParam().status, GetParam().body));
    auto categories = showCategories();
    drain();
    auto grid = categories->categoriesCollectionView();
    EXPECT_EQ(grid->numberOfItems(0), GetParam().items);
    for (const auto& cell : grid->visibleCells()) EXPECT_EQ(isSkeletonActive(*cell), GetParam().placeholders);
}

// A missing name or id, status false, or a 503 keeps the ten placeholders. An empty name and a
// null image URL are accepted.
INSTANTIATE_TEST_SUITE_P(
    Replies, CategoriesReplyTest,
    ::testing::Values(
        CategoriesReplyCase{"three", 200,
                  R"({"status": true, "data": [{"name": "A", "id": 1, "imageUrl": "a.png"}, {"name": "B", "id": 2},
                      {"name": "", "id": 3, "imageUrl": null}]})",
                  3, false},
        CategoriesReplyCase{"empty", 200, R"({"status": true, "data": []})", 0, false},
        CategoriesReplyCase{"status false", 200, R"({"status": false, "message": "no", "data": []})", 10, true},
        CategoriesReplyCase{"name missing", 200, R"({"status": true, "data": [{"id": 1}]})", 10, true},
        CategoriesReplyCase{"id missing", 200, R"({"status": true, "data": [{"name": "A"}]})", 10, true},
        CategoriesReplyCase{"server error", 503, "", 10, true}),
    NamedByWhat());

TEST_F(CategoriesScreenTest, AReplyAfterTheScreenWasPoppedChangesNothing) {
    auto root = std::make_shared<UIViewController>();
    navigation = show(root);
    sandbox::ScriptedReply late = reply(200, R"({"status": true, "data": []})");
    // The delay gives the screen time to be popped before the reply is due.
    late.delay = std::chrono::milliseconds(100);
    server.scriptNextReply(categoriesPath, late);

    std::weak_ptr<CategoriesVC> weakCategories;
    std::weak_ptr<CategoriesPresenterProtocol> weakPresenter;
    {
        auto categories = std::make_shared<CategoriesVC>();
        navigation->pushViewController(categories, true);
        weakCategories = categories;
        weakPresenter = categories->presenter;
        // The pop happens inside the block, so once the block ends nothing outside the stack holds
        // the screen.
        navigation->popViewController(true);
    }
    // Both the screen and its presenter are released once popped.
    EXPECT_TRUE(weakCategories.expired());
    EXPECT_TRUE(weakPresenter.expired());
    drain();
    EXPECT_EQ(requestsTo("/QuilCategories/categories").size(), 0u);  // nobody would read the reply: it is never sent
    // Only the root screen remains on the stack.
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

}  // namespace
}  // namespace quil
