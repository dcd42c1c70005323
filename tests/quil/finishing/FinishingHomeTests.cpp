/*
 * Tests the finishing home screen against the sandbox server. It covers the category rows and
 * their horizontal strips of provider cards, paging categories in as the last row shows, what
 * cards, View all and search open, and the Arabic layout. StripHomeFixture supplies opening, the
 * row, strip and card accessors, and the request log the assertions read. Card compares what the
 * rendered labels show, and RecordingCard compares what the presenter's configure call writes
 * directly, so both paths are checked the same way.
 */
#include "quil/finishing/home/FinishingCategoryPresenter.h"
#include "quil/finishing/home/FinishingCategoryVC.h"
#include "quil/finishing/home/FinishingCollectionCell.h"
#include "quil/finishing/home/FinishingTVCell.h"
#include "quil/finishing/provider-list/FinishingProviderListVC.h"
#include "quil/finishing/provider-list/FinishingProvidersPresenter.h"
#include "quil/finishing/provider-page/FinishingDetailsViewController.h"

#include "FinishingScreenFixture.h"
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

#include <optional>
#include <string>
#include <vector>

namespace quil {
namespace {

using sandbox::ScriptedReply;

// A card's name, rating and starting price.
struct Card {
    std::string name, rate, startFrom;
    // The defaulted equality lets EXPECT_EQ compare whole cards, and PrintTo below makes a failing
    // comparison print readably.
    bool operator==(const Card&) const = default;
};

void PrintTo(const Card& card, std::ostream* out) {
    *out << "{" << card.name << " | " << card.rate << " | " << card.startFrom << "}";
}

// The texts a card shows, as the presenter's cell calls leave them.
class RecordingCard : public FinishingProviderCellProtocol {
public:
    void setRate(const std::string& with) override { card.rate = with; }
    void setImage(const std::string& with) override { image = with; }
    void setProviderName(const std::string& with) override { card.name = with; }
    void startFrom(const std::string& with) override { card.startFrom = with; }
    Card card;
    // Starts as "unset" so a test can tell a presenter that set the image to "" apart from one
    // that never called setImage.
    std::string image = "unset";
};

class FinishingHomeTests : public StripHomeFixture<FinishingScreenFixture, FinishingCategoryVC,
                                                   FinishingCategoryPresenter, FinishingTVCell, FinishingCollectionCell> {
protected:
    // Reads the labels of a card that is currently shown; value_or("") makes a label without text
    // compare as empty.
    Card cardTexts(int rowIndex, int item) {
        auto c = card(rowIndex, item);
        return {c->itemProviderName.lock()->text().value_or(""), c->itemRate.lock()->text().value_or(""),
                c->startFromLbl.lock()->text().value_or("")};
    }
    // Qualified with ProviderStripRowCell so that it reads that base class's subName label.
    std::string rowName(int index) { return row(index)->ProviderStripRowCell::subName.lock()->text().value_or(""); }
};

TEST_F(FinishingHomeTests, FillsRowsAndCardsWithPlainDecimalRatingsAndPrices) {
    openLoaded();
    ASSERT_EQ(rows(), 10);
    auto painting = row(0);
    EXPECT_FALSE(isSkeletonActive(*painting));
    EXPECT_EQ(rowName(0), "Painting");
    const auto viewAll = painting->subCatBtnOutlet.lock()->attributedTitle(UIControlState::normal);
    ASSERT_TRUE(viewAll.has_value());
    EXPECT_EQ(viewAll->string, "View all");
    // Each category row is 300 points high.
    EXPECT_EQ(table->rectForRow(IndexPath::forRow(1)).height(), 300);
    // The first strip holds eight cards, and the loop below checks the first six of them.
    EXPECT_EQ(strip(0)->numberOfItems(0), 8);
    // Ratings keep at least one decimal ("3.0", "3.75"), and each price is followed by its pricing
    // type. The last card has an empty pricing type, so its text ends in a bare space: "2500.5 ".
    const std::vector<Card> expected = {
        {"Bright Painting Co", "4.5", "2500.5 metre"}, {"Cedar Painting Co", "3.0", "120.0 room"},
        {"Delta Painting Co", "5.0", "0.0 unit"},      {"Emerald Painting Co", "3.75", "40.0 m²"},
        {"Falcon Painting Co", "0.0", "1500.0 metre"}, {"Golden Painting Co", "4.5", "2500.5 "},
    };
    for (int item = 0; item < static_cast<int>(expected.size()); ++item)
        EXPECT_EQ(cardTexts(0, item), expected[static_cast<std::size_t>(item)]) << item;
    EXPECT_FALSE(isSkeletonActive(*card(0, 0)));

    // A logo from the asset server, and the host's avatar for a provider without one.
    // Cards are reused as the strip scrolls, so each is read while it is shown.
    auto withLogo = card(0, 0)->itemImg.lock();
    // Images load asynchronously, so runUntil keeps the run loop going until one arrives.
    ASSERT_TRUE(runUntil([&] { return withLogo->image() != nullptr; }));
    EXPECT_NE(withLogo->image()->name(), FinishingCollectionCell::avatarName);
    auto withoutLogo = card(0, 3)->itemImg.lock();
    ASSERT_TRUE(runUntil([&] {
        return withoutLogo->image() && withoutLogo->image()->name() == FinishingCollectionCell::avatarName;
    }));
}

// The second page adds three rows (10 to 13) and is the last of two. Showing the last row again
// asks for nothing more, so only pages "1" and "2" appear in the request log.
TEST_F(FinishingHomeTests, PagesThroughTheCategoriesToTheLastPageAndNoFurther) {
    openLoaded();
    showLastRow();
    EXPECT_EQ(rows(), 13);
    EXPECT_EQ(presenter().currentPage, 2);
    EXPECT_EQ(presenter().totalPages, 2);
    EXPECT_EQ(rowName(12), "Landscaping");
    EXPECT_EQ(strip(12)->numberOfItems(0), 0) << "a category without providers shows an empty strip";
    EXPECT_TRUE(table->tableFooterView() == nullptr || table->tableFooterView()->isHidden());
    showLastRow();
    EXPECT_EQ(rows(), 13);
    EXPECT_EQ(pagesAskedOf(categoriesPath), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(logged("FROM LOAD MORE"));
}

// The third card of the first row opens the details page configured with its text id, not a
// numeric one.
TEST_F(FinishingHomeTests, ACardOpensItsProvidersPageByItsTextId) {
    openLoaded();
    ASSERT_TRUE(tapCard(0, 2));
    auto page = top<FinishingDetailsViewController>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->configuredProviderId(), "fin-103");
}

TEST_F(FinishingHomeTests, ViewAllAndSearchOpenTheListWithTheirParametersAndTitles) {
    openLoaded();
    row(1)->subCatBtnOutlet.lock()->simulateTap();
    auto list = top<FinishingProviderListVC>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->title(), "Flooring");
    ASSERT_TRUE(runUntil([&] { return !requestsTo(providersPath).empty(); }));
    // View all on the second row sends that row's category id, 2, with the first page of ten.
    EXPECT_EQ(queriesTo(providersPath).back(), "categoryId=2&page=1&pageSize=10");
    nav->popViewController(false);

    auto field = vc->searchTF();
    // Two spaces count as a search: they are sent untrimmed and the list is titled "Search
    // Result".
    field->simulateTyping("  ");
    field->simulateReturnKey();
    list = top<FinishingProviderListVC>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->title(), "Search Result");
    ASSERT_TRUE(runUntil([&] { return requestsTo(providersPath).size() == 2; }));
    EXPECT_EQ(queriesTo(providersPath).back(), "page=1&pageSize=10&query=  ") << "searched as typed, untrimmed";
    EXPECT_FALSE(field->isFirstResponder());
    nav->popViewController(false);
    EXPECT_EQ(field->text(), "") << "coming back empties the field";

    // After coming back the field is empty, and pressing return then pushes nothing.
    field->simulateReturnKey();
    EXPECT_EQ(nav->topViewController(), vc) << "an empty field searches nothing";
}

TEST_F(FinishingHomeTests, ViewAllBeforeAnyReplyOpensTheListWithoutACategory) {
    open();
    // Pressed before any reply, so no category is known and every argument except the ViewAll
    // origin is unset.
    presenter().viewAllPressed(0);
    auto list = top<FinishingProviderListVC>();
    ASSERT_NE(list, nullptr);
    const auto& opened = static_cast<FinishingProvidersPresenter&>(*list->presenter).openedWith;
    EXPECT_EQ(opened, (FinishingProvidersListArguments{std::nullopt, std::nullopt, FromPage::ViewAll, std::nullopt}));
    EXPECT_FALSE(loaded()) << "pressed before the first page arrived";
}

TEST_F(FinishingHomeTests, AnEmptyFirstPageLeavesNoPlaceholderRows) {
    // The reply has an empty list and no page count, so the table has zero rows and totalPages
    // stays 0. Showing the last row then sends no second request.
    server.scriptNextReply(categoriesPath, ScriptedReply::reply(200, R"({"status": true, "data": []})"));
    openLoaded();
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(presenter().totalPages, 0) << "a reply without a page count asks no further page";
    showLastRow();
    EXPECT_EQ(requestsTo(categoriesPath).size(), 1u);
}

TEST_F(FinishingHomeTests, ArabicMirrorsTheStripsAndKeepsPlainDecimals) {
    // Only the title is translated; ratings and prices keep plain decimals. The first card having
    // the larger minX shows the strip running right to left.
    useLanguage("ar");
    openLoaded();
    EXPECT_EQ(vc->title(), "التشطيبات");
    EXPECT_EQ(cardTexts(0, 0), (Card{"Bright Painting Co", "4.5", "2500.5 metre"}));
    auto cards = strip(0);
    cards->scrollToItem(IndexPath::forItem(0), UICollectionViewScrollPosition::none);
    cards->layoutIfNeeded();
    const auto first = cards->cellForItem(IndexPath::forItem(0));
    const auto second = cards->cellForItem(IndexPath::forItem(1));
    ASSERT_TRUE(first && second);
    EXPECT_GT(first->frame().minX(), second->frame().minX()) << "the first card sits on the right";
}

TEST_F(FinishingHomeTests, PositionsOutsideTheListsMeanNothing) {
    openLoaded();
    struct Case {
        int row, item;
    };
    // These cases are a negative row, a row past the ten loaded, item 8 (one past the eight cards)
    // and a negative item. Each leaves every text empty and sets the image to "" rather than
    // leaving "unset", and selecting it opens nothing.
    for (const Case c : {Case{-1, 0}, Case{99, 0}, Case{0, 8}, Case{0, -1}}) {
        RecordingCard cell;
        presenter().configureCarProviderCell(cell, c.row, c.item);
        EXPECT_EQ(cell.card, (Card{"", "", ""})) << c.row << "," << c.item;
        EXPECT_EQ(cell.image, "");
        presenter().didItemSelected(c.row, c.item);
    }
    // Row 10 is one past the last row, so its count is 0 and View all on it pushes nothing. A
    // search without text also stays on the home screen.
    EXPECT_EQ(presenter().carProvidersCount(10), 0);
    presenter().viewAllPressed(10);
    presenter().search(std::nullopt);
    EXPECT_EQ(nav->topViewController(), vc);
}

}  // namespace
}  // namespace quil
