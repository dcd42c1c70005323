/*
 * Tests the wedding home screen, whose rows each hold a category and a horizontal strip of its
 * featured provider cards, loaded page by page from the categories request. The fixture,
 * specialised with this screen, its presenter and its two cell types, supplies the opening, row,
 * strip, card and tap helpers. RecordingCard stands in for a card when the presenter's cell calls
 * are tested directly with positions outside the loaded lists.
 */
#include "quil/wedding/filter/WeddingFilterVC.h"
#include "quil/wedding/home/WeddingCategoryCollectionCell.h"
#include "quil/wedding/home/WeddingCategoryPresenter.h"
#include "quil/wedding/home/WeddingCategoryVC.h"
#include "quil/wedding/home/WeddingServiceTVCell.h"
#include "quil/wedding/provider-list/WeddingProvidersListVC.h"
#include "quil/wedding/provider-page/WeddingDetialsPresenter.h"
#include "quil/wedding/provider-page/WeddingDetialsViewController.h"

#include "WeddingScreenFixture.h"
#include "tests/support/StripHomeFixture.h"

#include "platform/uikit/UIButton.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITextField.h"
#include "platform/widgets/SkeletonView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quil {
namespace {

using sandbox::ScriptedReply;

constexpr const char* categoriesPath = "/Wedding/WeddingCategoriesWithFeatured";
constexpr const char* providersPath = "/Wedding/GetProvidersByCategoryId";

// The texts a card shows, as the presenter's cell calls leave them.
class RecordingCard : public WeddingProviderCellProtocol {
public:
    void setRate(const std::string& with) override { texts.rate = with; }
    void setImage(const std::string& with) override { image = with; }
    void setProviderName(const std::string& with) override { texts.name = with; }
    void setnoOfBranches(const std::string& with) override { texts.branches = with; }
    // Compared as name, rate, then branches, as the literals below are written.
    CardTexts texts;
    // Starts as unset so a test can tell a call that set it empty from no call at all.
    std::string image = "unset";
};

class WeddingHomeTests : public StripHomeFixture<WeddingScreenFixture, WeddingCategoryVC, WeddingCategoryPresenter,
                                                 WeddingServiceTVCell, WeddingCategoryCollectionCell> {
protected:
    std::vector<std::string> pagesAsked() { return pagesAskedOf(categoriesPath); }
};

TEST_F(WeddingHomeTests, FillsEachRowWithItsCategoryAndStripOfFeaturedProviders) {
    openLoaded();
    ASSERT_EQ(rows(), 10);
    auto halls = row(0);
    EXPECT_FALSE(isSkeletonActive(*halls));
    EXPECT_TRUE(halls->isUserInteractionEnabled());
    EXPECT_EQ(halls->subName.lock()->text(), "Wedding halls");
    const auto viewAll = halls->subCatBtnOutlet.lock()->attributedTitle(UIControlState::normal);
    ASSERT_TRUE(viewAll.has_value());
    EXPECT_EQ(viewAll->string, "View all");
    // An underline style of 1 is a single underline.
    EXPECT_EQ(viewAll->underlineStyle, 1);
    EXPECT_EQ(strip(0)->numberOfItems(0), 7);
    // The branch count shows with a trailing space, as the presenter formats it.
    EXPECT_EQ(texts(card(0, 0)), (CardTexts{"Royal Halls", "4", "3 "}));
    EXPECT_EQ(texts(card(0, 6)), (CardTexts{"Dream Day Planners", "5", "5 "}));
    EXPECT_FALSE(isSkeletonActive(*card(0, 6)));
    // An empty provider list shows no cards, unlike a category whose reply has no provider list,
    // which shows five placeholder cards in a later test.
    EXPECT_EQ(strip(9)->numberOfItems(0), 0) << "a category without providers shows no cards";
    EXPECT_EQ(row(9)->subName.lock()->text(), "Car rentals");

    // A logo from the asset server, and the host's avatar for a provider without one.
    auto withLogo = card(0, 0)->itemImg.lock();
    auto withoutLogo = card(0, 2)->itemImg.lock();
    ASSERT_TRUE(runUntil([&] { return withLogo->image() && withoutLogo->image(); }));
    EXPECT_NE(withLogo->image()->name(), WeddingCategoryCollectionCell::avatarName);
    EXPECT_EQ(withoutLogo->image()->name(), WeddingCategoryCollectionCell::avatarName);
}

// Ten rows come from page 1 and three from page 2, 13 in all; at page 2 of 2, showing the last row
// again asks for nothing.
TEST_F(WeddingHomeTests, PagesThroughTheCategoriesToTheLastPageAndNoFurther) {
    openLoaded();
    showLastRow();
    EXPECT_EQ(rows(), 13);
    EXPECT_EQ(presenter().currentPage, 2);
    EXPECT_EQ(presenter().totalPages, 2);
    EXPECT_FALSE(presenter().isfeatching);
    EXPECT_EQ(row(12)->subName.lock()->text(), "Hairdressers");
    // The table footer is absent or hidden once the last page is in.
    EXPECT_TRUE(table->tableFooterView() == nullptr || table->tableFooterView()->isHidden());
    showLastRow();
    EXPECT_EQ(rows(), 13);
    EXPECT_EQ(queriesTo(categoriesPath), (std::vector<std::string>{"MainCategoryId=11&page=1&pageSize=10",
                                                                    "MainCategoryId=11&page=2&pageSize=10"}));
    // The two log lines tell the first load from the load-more request.
    EXPECT_TRUE(logged("FROM DID Load"));
    EXPECT_TRUE(logged("FROM LOAD MORE"));
}

TEST_F(WeddingHomeTests, ACardOpensItsProvidersPageWithTheProvidersOwnCategory) {
    openLoaded();
    // The planner featured among the halls opens with the planners' category.
    ASSERT_TRUE(tapCard(0, 6));
    auto page = top<WeddingDetialsViewController>();
    ASSERT_NE(page, nullptr);
    auto module = std::dynamic_pointer_cast<WeddingDetialsPresenter>(page->presenter);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->id, "wed-133");
    // Card 6 of the halls row is a planner, so the category, 3, comes from the provider and not
    // from the row.
    EXPECT_EQ(module->categoryID, 3);
    nav->popViewController(false);

    // A featured provider without a category of its own opens nothing.
    ASSERT_EQ(strip(4)->numberOfItems(0), 4);
    EXPECT_EQ(texts(card(4, 3)).name, "Henna Night Studio");
    ASSERT_TRUE(tapCard(4, 3));
    EXPECT_EQ(nav->topViewController(), vc);
}

TEST_F(WeddingHomeTests, ViewAllSearchAndFilterOpenTheirScreens) {
    openLoaded();
    row(1)->subCatBtnOutlet.lock()->simulateTap();
    auto list = top<WeddingProvidersListVC>();
    ASSERT_NE(list, nullptr);
    // View all on row 1 titles the list with that row's category and asks for its id, 2.
    EXPECT_EQ(list->title(), "Photographers");
    ASSERT_TRUE(runUntil([&] { return !requestsTo(providersPath).empty(); }));
    EXPECT_EQ(queriesTo(providersPath).back(), "CategoryId=2&page=1&pageSize=10");
    nav->popViewController(false);

    auto field = vc->searchTF();
    field->simulateTyping(" royal");
    field->simulateReturnKey();
    list = top<WeddingProvidersListVC>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->title(), "Search Result");
    ASSERT_TRUE(runUntil([&] { return requestsTo(providersPath).size() == 2; }));
    EXPECT_EQ(queriesTo(providersPath).back(), "Query= royal&page=1&pageSize=10") << "searched as typed";
    EXPECT_FALSE(field->isFirstResponder());
    nav->popViewController(false);
    EXPECT_EQ(field->text(), "") << "coming back empties the field";

    field->simulateReturnKey();
    EXPECT_EQ(nav->topViewController(), vc) << "an empty field searches nothing";

    buttonTitled(vc->view(), "filter.title")->simulateTap();
    EXPECT_NE(top<WeddingFilterVC>(), nullptr);
}

// Three replies in turn: an empty first page, one category without a provider list, and a reply
// with no list at all.
TEST_F(WeddingHomeTests, RepliesWithoutCategoriesOrProvidersKeepTheirPlaceholdersOrShowNothing) {
    server.scriptNextReply(categoriesPath, ScriptedReply::reply(200, R"({"status": true, "totalPages": 0, "data": []})"));
    openLoaded();
    EXPECT_EQ(rows(), 0) << "an empty first page leaves no placeholder rows";
    vc.reset();
    nav->popViewController(false);

    server.scriptNextReply(categoriesPath,
                           ScriptedReply::reply(200, R"({"status": true, "totalPages": 1, "data": [
                               {"categoryId": 1, "categoryName": "Halls"}]})"));
    openLoaded();
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(strip(0)->numberOfItems(0), 5) << "no provider list: placeholder cards";
    EXPECT_TRUE(isSkeletonActive(*card(0, 0)));
    nav->popViewController(false);

    server.scriptNextReply(categoriesPath, ScriptedReply::reply(200, R"({"status": true})"));
    open();
    // The two earlier openings each sent one categories request, so the third is this screen's;
    // the wait is written out in place of openLoaded.
    ASSERT_TRUE(runUntil([&] { return requestsTo(categoriesPath).size() == 3 && logged("FROM DID Load"); }));
    drainRequestsAndImages();
    EXPECT_EQ(rows(), 10) << "no list at all: the placeholders stay";
}

// Negative and too-large rows, items past the strip's seven cards, and row 9, whose strip is
// empty, all read as no provider.
TEST_F(WeddingHomeTests, PositionsOutsideTheListsMeanNothing) {
    openLoaded();
    struct Case {
        int row, item;
    };
    for (const Case c : {Case{-1, 0}, Case{99, 0}, Case{0, 7}, Case{0, -1}, Case{9, 0}}) {
        RecordingCard cell;
        // The image is set to empty rather than left unset, so the call still reaches setImage.
        presenter().configureCarProviderCell(cell, c.row, c.item);
        EXPECT_EQ(cell.texts, (CardTexts{"", "0", "0"}))
            << c.row << "," << c.item << ": no provider reads as no rating and no branches";
        EXPECT_EQ(cell.image, "");
        // The top-screen check after the loop covers these selections as well.
        presenter().didItemSelected(c.row, c.item);
    }
    // Row 13 is past the thirteen rows (0 to 12), so it has no count and View all there opens
    // nothing.
    EXPECT_FALSE(presenter().carProvidersCount(13).has_value());
    presenter().viewAllPressed(13);
    EXPECT_EQ(nav->topViewController(), vc);
}

}  // namespace
}  // namespace quil
