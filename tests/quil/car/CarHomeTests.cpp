/*
 * Tests the car home screen. Categories are loaded page by page, and each table row shows a
 * category name, a "View all" button and a strip of provider cards. The shared strip-home fixture
 * supplies opening, row and card access, and showing the last row. The tests check card contents
 * and logos, paging up to totalPages, replies that are empty or have no list, navigation from
 * cards, View all, the search field and the filter button, and that out-of-range positions are
 * ignored.
 */
#include "quil/car/filter/CarFilterVC.h"
#include "quil/car/home/CarCategoryCollectionCell.h"
#include "quil/car/home/CarCategoryPresenter.h"
#include "quil/car/home/CarCategoryVC.h"
#include "quil/car/home/CarServiceTVCell.h"
#include "quil/car/provider-list/CarProvidersListPresenter.h"
#include "quil/car/provider-list/CarProvidersListVC.h"
#include "quil/car/provider-page/CarDetailsViewController.h"

#include "CarScreenFixture.h"

#include "tests/support/StripHomeFixture.h"

#include "platform/uikit/UIActivityIndicatorView.h"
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

constexpr const char* categoriesPath = "/CarServices/CarServiceCategories";

class CarHomeTests : public StripHomeFixture<CarScreenFixture, CarCategoryVC, CarCategoryPresenter, CarServiceTVCell,
                                             CarCategoryCollectionCell> {
protected:
    // Gives the page query values sent to the categories endpoint, in the order they were sent.
    std::vector<std::string> pagesAsked() { return pagesAskedOf(categoriesPath); }
};

TEST_F(CarHomeTests, FillsEachRowWithItsCategoryAndStripOfProviderCards) {
    openLoaded();
    ASSERT_EQ(rows(), 10);
    auto first = row(0);
    EXPECT_FALSE(isSkeletonActive(*first));
    EXPECT_EQ(first->subName.lock()->text(), "Maintenance");
    EXPECT_EQ(first->subCatBtnOutlet.lock()->attributedTitle(UIControlState::normal)->string, "View all");
    auto strip = first->subCatCollectionView.lock();
    // The strip's tag carries its row index: 0 here and 3 for the fourth row at 386.
    EXPECT_EQ(strip->tag(), 0);
    strip->layoutIfNeeded();
    // The strip shows at most eight of the category's 25 providers.
    EXPECT_EQ(strip->numberOfItems(0), 8);
    EXPECT_EQ(texts(card(0, 0)), (CardTexts{"Nile Service 1", "4", "2 branches"}));
    // A rating of 0 is shown as the digit.
    EXPECT_EQ(texts(card(0, 1)), (CardTexts{"Delta Centre 2", "0", "3 branches"}));
    // Each card is laid out at 170 by 256.
    EXPECT_EQ(strip->layoutAttributesForItem(IndexPath::forItem(0))->frame.size, (CGSize{170, 256}));
    // A category without providers has an empty strip.
    auto empty = row(3);
    EXPECT_EQ(empty->subName.lock()->text(), "Batteries");
    auto emptyStrip = empty->subCatCollectionView.lock();
    emptyStrip->layoutIfNeeded();
    EXPECT_EQ(emptyStrip->numberOfItems(0), 0);
    EXPECT_EQ(emptyStrip->tag(), 3);
}

TEST_F(CarHomeTests, LoadsEachCardsLogoFromTheAssetServerOrShowsTheAvatar) {
    openLoaded();
    auto withLogo = card(0, 0);
    auto withoutLogo = card(0, 2);
    auto image = [](const std::shared_ptr<CarCategoryCollectionCell>& c) { return c->itemImg.lock()->image(); };
    ASSERT_TRUE(runUntil([&] { return image(withLogo) && image(withoutLogo); }));
    // A provider with a logo gets the downloaded image at 48 by 48. One without a logo falls back
    // to the carAvatar asset.
    EXPECT_NE(image(withLogo)->name(), "carAvatar");
    EXPECT_EQ(image(withLogo)->size(), (CGSize{48, 48}));
    EXPECT_EQ(image(withoutLogo)->name(), "carAvatar");
}

TEST_F(CarHomeTests, PagesToTheLastPageInsertingRowsAndAsksNoFurther) {
    openLoaded();
    // Pages of 10 categories: the first gives 10 rows, the second 20, and the third adds only 3
    // for 23.
    EXPECT_EQ(presenter().totalPages, 3);
    showLastRow();
    EXPECT_EQ(rows(), 20);
    // The new rows are filled as they come into view.
    EXPECT_EQ(row(10)->subName.lock()->text(), "Towing");
    showLastRow();
    EXPECT_EQ(rows(), 23);
    EXPECT_EQ(row(22)->subName.lock()->text(), "Spare parts");
    EXPECT_EQ(presenter().currentPage, 3);
    // Once the current page equals totalPages, showing the last row again requests nothing.
    showLastRow();
    showLastRow();
    EXPECT_EQ(rows(), 23);
    EXPECT_EQ(pagesAsked(), (std::vector<std::string>{"1", "2", "3"}));
    for (const auto& request : requestsTo(categoriesPath)) {
        EXPECT_EQ(request.queryValue("MainCategoryId"), "5");
        EXPECT_EQ(request.queryValue("pageSize"), "10");
    }
    auto footer = table->tableFooterView();
    ASSERT_NE(footer, nullptr);
    // The footer stays in place, hidden, with a height of 44.
    EXPECT_TRUE(footer->isHidden());
    EXPECT_EQ(footer->frame().height(), 44);
}

TEST_F(CarHomeTests, AnEmptyFirstPageLeavesNoRows) {
    // totalPages 0 with an empty list leaves the table with no rows and no visible cells.
    server.scriptNextReply(categoriesPath,
                           ScriptedReply::reply(200, R"({"status": true, "totalPages": 0, "data": []})"));
    openLoaded();
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(table->visibleCells().empty());
}

TEST_F(CarHomeTests, AFirstPageWithoutAListKeepsThePlaceholdersAndDropsAFurtherPage) {
    // With no data key the ten placeholder rows stay, and the page still logs its load message
    // once.
    server.scriptNextReply(categoriesPath, ScriptedReply::reply(200, R"({"status": true, "totalPages": 3})"));
    open();
    ASSERT_TRUE(runUntil([&] { return count("FROM DID Load") == 1; }));
    EXPECT_EQ(rows(), 10);
    // Showing the last row while still on placeholders neither loads another page nor leaves the
    // presenter marked as fetching.
    showLastRow();
    EXPECT_FALSE(loaded());
    EXPECT_EQ(rows(), 10);
    EXPECT_FALSE(presenter().isfeatching);
}

TEST_F(CarHomeTests, ACardOpensItsProvidersPageAndViewAllOpensTheCategorysList) {
    openLoaded();
    auto strip = row(0)->subCatCollectionView.lock();
    strip->layoutIfNeeded();
    // The second card of the first category opens provider car-002.
    ASSERT_TRUE(strip->simulateSelectItem(IndexPath::forItem(1)));
    auto page = top<CarDetailsViewController>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->presenter->getID(), "car-002");
    nav->popViewController(false);

    // View all on the second row opens that category's list (id 2) in ViewAll mode, titled with
    // its name.
    row(1)->subCatBtnOutlet.lock()->simulateTap();
    auto list = top<CarProvidersListVC>();
    ASSERT_NE(list, nullptr);
    auto& listPresenter = static_cast<CarProvidersListPresenter&>(*list->presenter);
    EXPECT_EQ(listPresenter.fromePage, FromPage::ViewAll);
    EXPECT_EQ(listPresenter.catId, 2);
    EXPECT_EQ(listPresenter.catName, "Car wash");
    EXPECT_EQ(list->title(), "Car wash");
}

TEST_F(CarHomeTests, ReturnSearchesTheTextAsTypedAndComingBackClearsTheField) {
    openLoaded();
    auto field = vc->searchTF();
    field->simulateBeginEditing();
    // With nothing typed, Return only dismisses the keyboard and pushes nothing.
    field->simulateReturnKey();
    EXPECT_EQ(nav->topViewController(), vc);  // nothing typed: only the keyboard closes
    EXPECT_FALSE(field->isFirstResponder());

    field->simulateBeginEditing();
    // Spaces alone still count as text. They are passed on untrimmed and start a search.
    field->simulateTyping("  ");
    field->simulateReturnKey();
    auto list = top<CarProvidersListVC>();
    ASSERT_NE(list, nullptr);
    auto& listPresenter = static_cast<CarProvidersListPresenter&>(*list->presenter);
    EXPECT_EQ(listPresenter.fromePage, FromPage::Search);
    EXPECT_EQ(listPresenter.searchText, "  ");
    EXPECT_EQ(list->title(), "Search Result");

    nav->popViewController(false);
    // Coming back clears the field but keeps the ten loaded rows.
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(rows(), 10);
}

TEST_F(CarHomeTests, TheFilterButtonOpensTheFilter) {
    openLoaded();
    // The filter button is reached as the view's second subview, so this depends on the order of
    // subviews.
    auto button = std::dynamic_pointer_cast<UIButton>(vc->view()->subviews()[1]);
    ASSERT_NE(button, nullptr);
    button->simulateTap();
    EXPECT_NE(top<CarFilterVC>(), nullptr);
}

// The texts a card shows, as the presenter's cell calls leave them.
class RecordingCard : public CarProviderCellProtocol {
public:
    // Each setter records its value. The "unset" defaults let a test tell a setter that was never
    // called from one called with an empty string.
    void setRate(const std::string& with) override { texts.rate = with; }
    void setImage(const std::string& with) override { image = with; }
    void setProviderName(const std::string& with) override { texts.name = with; }
    void setnoOfBranches(const std::string& with) override { texts.branches = with; }
    CardTexts texts{"unset", "unset", "unset"};
    std::string image = "unset";
};

TEST_F(CarHomeTests, PositionsOutsideTheListsMeanNothing) {
    openLoaded();
    struct Case {
        int row, item;
    };
    // The cases are a negative row, a row past the end, an item past the end and a negative item.
    // Each must set every card text and the image to empty.
    for (const Case c : {Case{-1, 0}, Case{99, 0}, Case{0, 99}, Case{0, -1}}) {
        RecordingCard cell;
        presenter().configureCarProviderCell(cell, c.row, c.item);
        EXPECT_EQ(cell.texts, (CardTexts{"", "", ""})) << c.row << "," << c.item;
        EXPECT_EQ(cell.image, "");
        // Selecting at an out-of-range position must push nothing; this is checked once at 519.
        presenter().didItemSelected(c.row, c.item);
    }
    // With 10 rows loaded, both -1 and 13 fall outside the categories.
    for (int row : {-1, 13}) presenter().viewAllPressed(row);
    EXPECT_EQ(nav->topViewController(), vc) << "no category, no navigation";
}

}  // namespace
}  // namespace quil
