/*
 * Drives the package details screen through PackageScreenFixture. PackageDetialsConfigurator gives
 * a PackageDetialsVC a presenter for one package id. Loading the view sends a GET to
 * /Finishing/PackageDetails/<id>, and the reply fills the title, price and description labels plus
 * one collection cell per category. Before a reply, and after a failure, five skeleton placeholder
 * cells remain, while a failure still clears the text skeletons. The presenter's bullet formatting
 * and cell filling are also checked directly with a recording cell, and the last test checks that
 * pushed and popped screens are released.
 */
#include "quil/instalments/package-details/PackageDetialsCell.h"
#include "quil/instalments/package-details/PackageDetialsConfigurator.h"
#include "quil/instalments/package-details/PackageDetialsPresenter.h"
#include "quil/instalments/package-details/PackageDetialsVC.h"
#include "resources/FrameworkBundle.h"

#include "PackageScreenFixture.h"

#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UICollectionViewFlowLayout.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UITextView.h"
#include "platform/widgets/SkeletonView.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {
namespace {

using sandbox::ScriptedReply;

// The path of package 101, which the fixture's server answers with the classic package unless a
// case scripts another reply.
constexpr const char* classicPath = "/Finishing/PackageDetails/101";

// CellTexts pairs a cell's title and details text so that whole cells compare in one expectation.
// PrintTo makes a failure show both texts.
struct CellTexts {
    std::string title, details;
    bool operator==(const CellTexts&) const = default;
};

void PrintTo(const CellTexts& cell, std::ostream* out) { *out << "{" << cell.title << " | " << cell.details << "}"; }

class PackageDetailsScreenTests : public PackageScreenFixture {
protected:
    // Creates, configures and pushes the screen the way the finishing services tab does.
    void open(const std::string& id) {
        // The screen is configured before the push because the request only goes out once the view
        // loads.
        vc = std::make_shared<PackageDetialsVC>();
        PackageDetialsConfigurator().configure(vc, id);
        nav->pushViewController(vc, true);
        // packagesCV is weak, so the test keeps its own strong reference to the collection for the
        // helpers.
        collection = vc->packagesCV.lock();
        ASSERT_NE(collection, nullptr);
    }

    // The categories count only becomes present once a reply has decoded, so it marks a successful
    // load.
    bool loaded() const { return vc->presenter && vc->presenter->getCategoriesCount().has_value(); }
    // The title skeleton is hidden on success and on failure alike, which makes it the signal that
    // some answer arrived.
    bool answered() const { return !isSkeletonActive(*vc->packageTitleLbl.lock()); }

    int items() {
        // Layout runs first so that the count reflects the data source's current state.
        collection->layoutIfNeeded();
        return collection->numberOfItems(0);
    }

    std::shared_ptr<PackageDetialsCell> cell(int item) {
        // The collection only has cells for visible items, so the item is scrolled into view and
        // laid out before its cell is fetched.
        collection->scrollToItem(IndexPath::forItem(item), UICollectionViewScrollPosition::left);
        collection->layoutIfNeeded();
        return std::dynamic_pointer_cast<PackageDetialsCell>(collection->cellForItem(IndexPath::forItem(item)));
    }

    CellTexts texts(int item) {
        auto c = cell(item);
        // "(no cell)" turns a missing cell into a readable mismatch instead of a null dereference.
        if (!c) return {"(no cell)", ""};
        return {c->titleLbl.lock()->text().value_or(""), c->detialsTextView.lock()->text()};
    }

    std::string title() const { return vc->packageTitleLbl.lock()->text().value_or(""); }
    std::string price() const { return vc->packagePriceLbl.lock()->text().value_or(""); }
    std::string details() const { return vc->packageDetailsLbl.lock()->text(); }

    std::shared_ptr<PackageDetialsVC> vc;
    std::shared_ptr<UICollectionView> collection;
};

// A bare screen names its nib and bundle and presents full screen. Configuring it adds a presenter
// but neither loads the view nor sends a request.
TEST_F(PackageDetailsScreenTests, IsMadeWithoutArgumentsAndSendsNothingUntilItsViewLoads) {
    auto screen = std::make_shared<PackageDetialsVC>();
    EXPECT_EQ(screen->nibName(), "PackageDetialsVC");
    EXPECT_EQ(screen->nibBundle(), frameworkBundle());
    EXPECT_EQ(screen->modalPresentationStyle(), UIModalPresentationStyle::fullScreen);
    EXPECT_EQ(screen->presenter, nullptr);
    PackageDetialsConfigurator().configure(screen, "101");
    EXPECT_NE(screen->presenter, nullptr);
    EXPECT_FALSE(screen->isViewLoaded());
    drain();
    EXPECT_TRUE(requestsTo(classicPath).empty());
}

TEST_F(PackageDetailsScreenTests, ShowsPlaceholdersThenTheTitlePriceAndBulletedCategories) {
    open("101");
    EXPECT_EQ(vc->title(), std::optional<std::string>("Package details"));
    // The back item must have an empty title and no target or action.
    const auto& back = vc->navigationItem()->backBarButtonItem();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->title(), std::optional<std::string>(""));
    EXPECT_EQ(back->style(), UIBarButtonItemStyle::plain);
    EXPECT_EQ(back->target(), nullptr);
    EXPECT_EQ(back->action(), "");
    // Until the reply: skeletons on the three texts and five placeholder cells.
    for (const auto& text : std::vector<std::shared_ptr<UIView>>{vc->packageTitleLbl.lock(), vc->packagePriceLbl.lock(),
                                                                  vc->packageDetailsLbl.lock()})
        EXPECT_TRUE(isSkeletonAnimated(*text));
    ASSERT_EQ(items(), 5);
    for (int item = 0; item < 5; ++item) {
        auto placeholder = cell(item);
        ASSERT_NE(placeholder, nullptr) << item;
        EXPECT_TRUE(isSkeletonActive(*placeholder)) << item;
        EXPECT_FALSE(placeholder->isUserInteractionEnabled()) << item;
    }

    ASSERT_TRUE(runUntil([&] { return loaded(); }));
    EXPECT_FALSE(isSkeletonActive(*vc->packageTitleLbl.lock()));
    EXPECT_FALSE(isSkeletonActive(*vc->packageDetailsLbl.lock()));
    EXPECT_EQ(title(), "Classic finishing");
    // The price is expected as the number with one decimal place followed directly by pricingType,
    // with no space added.
    EXPECT_EQ(price(), "1500.0m²");
    EXPECT_EQ(details(), "Everything a new flat needs before moving in, done by one team.");
    ASSERT_EQ(items(), 3);
    // The first bullet is "* " and each later one follows "\n * ", so every bullet after the first
    // starts with a space.
    EXPECT_EQ(texts(0), (CellTexts{"Walls", "* Putty and sanding\n * Two coats of paint\n * Gypsum board ceiling"}));
    EXPECT_EQ(texts(1), (CellTexts{"Floors", "* Porcelain tiles\n * Skirting"}));
    EXPECT_EQ(texts(2), (CellTexts{"Electrics", "* Wiring\n * Sockets and switches"}));
    auto filled = cell(0);
    EXPECT_FALSE(isSkeletonActive(*filled));
    EXPECT_TRUE(filled->isUserInteractionEnabled());

    const auto requests = requestsTo(classicPath);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].query, "");
}

// Package 102 has a category whose items are missing. Its cell must show empty details, even when
// the cell was last filled with items.
TEST_F(PackageDetailsScreenTests, ACategoryWithoutItemsEmptiesItsReusedCell) {
    open("102");
    ASSERT_TRUE(runUntil([&] { return loaded(); }));
    EXPECT_EQ(title(), "Premium finishing");
    EXPECT_EQ(price(), "2750.5m²");
    ASSERT_EQ(items(), 2);
    EXPECT_EQ(texts(1), (CellTexts{"Kitchen", "* Cabinets\n * Granite counter\n * Built-in appliances"}));
    EXPECT_EQ(texts(0), (CellTexts{"Design consultation", ""}));

    // Filled through the presenter, a cell that showed items loses them to a category without.
    auto reused = cell(1);
    ASSERT_NE(reused, nullptr);
    // The cell currently showing item 1 is filled with category 0, which has no items, to check
    // that old details are cleared.
    vc->presenter->configureCell(*reused, 0);
    EXPECT_EQ(reused->detialsTextView.lock()->text(), "");
}

// Only the title text and the description alignment depend on the language. The price keeps the
// same plain format.
TEST_F(PackageDetailsScreenTests, TheArabicScreenAlignsTheDescriptionRightAndKeepsThePlainPrice) {
    const struct {
        const char* language;
        const char* title;
        NSTextAlignment alignment;
    } cases[] = {
        {"en", "Package details", NSTextAlignment::left},
        {"ar", "تفاصيل الباقة", NSTextAlignment::right},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        useLanguage(c.language);
        open("101");
        EXPECT_EQ(vc->title(), std::optional<std::string>(c.title));
        EXPECT_EQ(vc->packageDetailsLbl.lock()->textAlignment(), c.alignment);
        ASSERT_TRUE(runUntil([&] { return loaded(); }));
        EXPECT_EQ(price(), "1500.0m²");
        // The screen is popped so that the next case opens a fresh one.
        nav->popViewController(true);
    }
}

// Missing name and details show as empty texts, and pricingType is appended as given, including
// its leading space. Empty categories give zero items rather than the five placeholders.
TEST_F(PackageDetailsScreenTests, RepliesWithEmptyPartsShowEmptyTexts) {
    server.scriptNextReply(classicPath, ScriptedReply::reply(200, R"({"status": true, "data": {"subtitle": "s",
        "id": "101", "pricePerMeter": 0, "pricingType": " per room", "packageCategories": []}})"));
    open("101");
    ASSERT_TRUE(runUntil([&] { return loaded(); }));
    EXPECT_EQ(title(), "");
    EXPECT_EQ(details(), "");
    EXPECT_EQ(price(), "0.0 per room");
    EXPECT_EQ(items(), 0);
    EXPECT_TRUE(collection->visibleCells().empty());
}

// Id 999 is not scripted, which stands for an unknown package. Every failure must leave loaded()
// false, clear the text skeletons and texts, and keep the five placeholder cells.
TEST_F(PackageDetailsScreenTests, AFailedRequestHidesTheTextSkeletonsAndKeepsThePlaceholderCells) {
    const struct {
        const char* what;
        std::optional<ScriptedReply> reply;
    } cases[] = {
        {"unknown package id", std::nullopt},
        {"server error", ScriptedReply::reply(500, R"({"status": false})")},
        {"status false", ScriptedReply::reply(200, R"({"status": false, "message": "gone"})")},
        {"not JSON", ScriptedReply::reply(200, "<html>", "text/html")},
        {"no pricing type", ScriptedReply::reply(200, R"({"status": true, "data": {"pricePerMeter": 1,
            "packageCategories": []}})")},
        {"price as text", ScriptedReply::reply(200, R"({"status": true, "data": {"pricePerMeter": "1",
            "pricingType": "m²", "packageCategories": []}})")},
        {"dropped mid-body", ScriptedReply::droppedMidBody(R"({"status": true, "data": {}})")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string id = c.reply ? "101" : "999";
        if (c.reply) server.scriptNextReply("/Finishing/PackageDetails/" + id, *c.reply);
        open(id);
        ASSERT_TRUE(runUntil([&] { return answered(); }));
        drain();
        EXPECT_FALSE(loaded());
        EXPECT_FALSE(isSkeletonActive(*vc->packagePriceLbl.lock()));
        EXPECT_FALSE(isSkeletonActive(*vc->packageDetailsLbl.lock()));
        EXPECT_EQ(title(), "");
        EXPECT_EQ(price(), "");
        ASSERT_EQ(items(), 5);
        EXPECT_TRUE(isSkeletonActive(*cell(0)));
        nav->popViewController(true);
    }
}

// The slash and question mark in the id are expected to be percent-encoded within one path
// segment, so no query is sent. That unknown path then fails to load.
TEST_F(PackageDetailsScreenTests, AnIdIsSentAsOnePathSegment) {
    open("a/b?c");
    ASSERT_TRUE(runUntil([&] { return answered(); }));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/Finishing/PackageDetails/a%2Fb%3Fc");
    EXPECT_EQ(requests[0].query, "");
    EXPECT_FALSE(loaded());
}

// Without a configurator there is no presenter, so the screen shows placeholders and never sends a
// request.
TEST_F(PackageDetailsScreenTests, AScreenWithoutAModuleShowsPlaceholdersAndSendsNothing) {
    vc = std::make_shared<PackageDetialsVC>();
    nav->pushViewController(vc, true);
    collection = vc->packagesCV.lock();
    EXPECT_EQ(items(), 5);
    EXPECT_TRUE(isSkeletonActive(*cell(4)));
    drain();
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(PackageDetailsScreenTests, CategoryCellsAre250WideAndAsTallAsTheCollectionIsWideLessOne) {
    open("101");
    // Each cell is 250 wide and one point shorter than the collection is wide, and the section has
    // a right inset of 20.
    auto& layout = *collection->collectionViewLayout();
    EXPECT_EQ(vc->sizeForItemAt(*collection, layout, IndexPath::forItem(0)),
              std::optional<CGSize>(CGSize{250, collection->frame().width() - 1}));
    EXPECT_EQ(vc->insetForSectionAt(*collection, layout, 0), std::optional<UIEdgeInsets>(UIEdgeInsets{0, 0, 0, 20}));
}

// Records the last title and details a presenter wrote. Both are optional so that a value never
// written stays distinct from an empty string.
class RecordingCell : public PackageDetialsCellProtocol {
public:
    void setTitle(const std::string& with) override { title = with; }
    void setDetails(const std::string& with) override { details = with; }
    std::optional<std::string> title, details;
};

// Items are split on "||", so in "a|||b" the first "||" splits and "|b" remains, and a single "|"
// is no separator. An empty string still gives one empty bullet.
TEST(PackageDetialsPresenter, TurnsItemsIntoBulletsAndEmptiesCellsOutsideTheList) {
    const struct {
        const char* items;
        const char* bullets;
    } cases[] = {
        {"a||b||c", "* a\n * b\n * c"},
        {"a", "* a"},
        {"", "* "},
        {"a||", "* a\n * "},
        {"||a", "* \n * a"},
        {"a|||b", "* a\n * |b"},
        {"a|b", "* a|b"},
    };
    for (const auto& c : cases) EXPECT_EQ(PackageDetialsPresenter::bulletedItems(c.items), c.bullets) << c.items;

    auto presenter = PackageDetialsPresenter::make({}, nullptr, nullptr, std::nullopt);
    RecordingCell beforeReply;
    // Before any categories exist, configureCell writes empty strings rather than leaving the cell
    // untouched.
    presenter->configureCell(beforeReply, 0);
    EXPECT_EQ(beforeReply.title, "");
    EXPECT_EQ(beforeReply.details, "");
    // Categories are set directly, so indexes -1 and 2 fall outside the two-element list.
    presenter->categories = std::vector<PackageCategories>{{"Walls", "a||b"}, {std::nullopt, std::nullopt}};
    for (int outside : {-1, 2}) {
        RecordingCell cell;
        presenter->configureCell(cell, outside);
        EXPECT_EQ(cell.title, "") << outside;
        EXPECT_EQ(cell.details, "") << outside;
    }
    RecordingCell withoutName;
    // A category with neither name nor items must also write empty strings into both texts.
    presenter->configureCell(withoutName, 1);
    EXPECT_EQ(withoutName.title, "");
    EXPECT_EQ(withoutName.details, "");
    // Without an id nothing is asked for.
    presenter->viewDidLoad();
    // viewDidLoad must leave the directly set categories in place, so the count stays 2.
    EXPECT_EQ(presenter->getCategoriesCount(), std::optional<int>(2));
}

TEST_F(PackageDetailsScreenTests, NothingOutlivesItsPlaceOnTheNavigationStack) {
    // The rounds alternate between packages 101 and 102 and push and pop each screen.
    constexpr int rounds = 200;
    ScreenTracker seen;
    for (int round = 0; round < rounds; ++round) {
        auto screen = std::make_shared<PackageDetialsVC>();
        PackageDetialsConfigurator().configure(screen, round % 2 ? "101" : "102");
        nav->pushViewController(screen, true);
        seen.track(screen);
        // Every tenth screen stays until its reply is there, so filled cells are released too.
        if (round % 10 == 0) {
            ASSERT_TRUE(runUntil([&] { return screen->presenter->getCategoriesCount().has_value(); }));
            screen->packagesCV.lock()->layoutIfNeeded();
        }
        // The local reference is dropped before the pop, so the navigation stack's reference is
        // the one the pop removes.
        screen.reset();
        nav->popViewController(true);
    }
    // Checks that every tracked screen was released and that replies for released screens were
    // dropped.
    expectReleasedAndRepliesDropped(seen);
    if (HasFatalFailure()) return;
}

}  // namespace
}  // namespace quil
