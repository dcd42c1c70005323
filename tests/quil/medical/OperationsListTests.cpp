// The operations list against the sandbox: the request, the rows with their hearts, rows that take
// no touches, the prefetch line and paging.
#include "MedicalScreenFixture.h"

#include "quil/medical/operations/AllOperationCell.h"
#include "quil/medical/operations/AllOperationPresenter.h"
#include "quil/medical/operations/AllOperationVC.h"

#include "resources/FrameworkBundle.h"

#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UITableView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quil {
namespace {

// Category 7's operations path; queriesTo lists, in the order sent, every query the sandbox saw
// for it.
constexpr const char* operationsPath = "/Categories/getSubCategoryOperations/7";

class OperationsListTests : public MedicalScreenFixture {
protected:
    // The table must be empty before any reply arrives. The "FROM DID Load" log line marks the
    // screen's request as sent, and draining answers it and its images, so rows exist before the
    // layout pass.
    void openLoaded() {
        vc = std::make_shared<AllOperationVC>();
        nav->pushViewController(vc, true);
        table = vc->allOperationsTableView();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->numberOfRows(0), 0);
        ASSERT_TRUE(runUntil([&] { return logged("FROM DID Load"); }));
        drainRequestsAndImages();
        table->layoutIfNeeded();
    }

    // Scrolls the row into view and lays the table out first, so cellForRow has a laid-out cell to
    // return for that index.
    std::shared_ptr<AllOperationCell> row(int index) {
        table->scrollToRow(IndexPath::forRow(index), UITableViewScrollPosition::none);
        table->layoutIfNeeded();
        return std::dynamic_pointer_cast<AllOperationCell>(table->cellForRow(IndexPath::forRow(index)));
    }

    // The name of the favourite button's image in the normal state, or "" when the button shows
    // none.
    std::string heart(int index) {
        auto button = row(index)->favBtn.lock();
        auto image = button->image(UIControlState::normal);
        return image ? image->name() : "";
    }

    std::shared_ptr<AllOperationVC> vc;
    std::shared_ptr<UITableView> table;
};

TEST_F(OperationsListTests, ShowsTheOperationsOfCategorySevenWithTheirHearts) {
    openLoaded();
    EXPECT_EQ(queriesTo(operationsPath), std::vector<std::string>{"page=1&pageSize=10"});
    EXPECT_EQ(table->numberOfRows(0), 10);
    auto first = row(0);
    EXPECT_EQ(textOf(first->operationNameLbl), "Tooth whitening");
    EXPECT_EQ(textOf(first->categoryNameLbl), "Dentistry");
    EXPECT_EQ(textOf(first->rateLbl), "5");
    // The thousands separator and the "EGP/Month" suffix from the fixture's English strings, with
    // no space between them.
    EXPECT_EQ(textOf(first->priceLbl), "2,500EGP/Month");
    EXPECT_EQ(textOf(row(1)->priceLbl), "45,000EGP/Month") << "45000.5 rounds half to even";
    EXPECT_EQ(heart(0), "icon-heart");
    // animated is 1 on a favourite row and 0 on the others, as the second row shows.
    EXPECT_EQ(first->animated, 1);
    EXPECT_EQ(heart(1), "icon-heart-unfill");
    EXPECT_EQ(row(1)->animated, 0);
    EXPECT_EQ(heart(3), "icon-heart");
    // An owner without a picture shows the doctor avatar.
    auto picture = row(3)->docImg1;
    // The avatar is set only when its load ends, so this waits until the image view holds an
    // image, locking the weak pointer on each check.
    ASSERT_TRUE(runUntil([&] { return picture.lock()->image() != nullptr; }));
    EXPECT_EQ(imageName(picture), "doctorAvatar");
}

TEST_F(OperationsListTests, RowsTakeNoTouches) {
    openLoaded();
    auto first = row(0);
    EXPECT_FALSE(first->isUserInteractionEnabled());
    EXPECT_FALSE(table->simulateSelectRow(IndexPath::forRow(0)));
    first->favBtn.lock()->simulateTap();
    EXPECT_EQ(heart(0), "icon-heart");
    EXPECT_EQ(nav->topViewController(), vc);
}

// The printed prefetch line starts with "[[0, ". Scrolling to the bottom must log "FROM LOAD MORE"
// exactly once and add a second page of four rows. A further scroll to the bottom must send no
// third request, and the footer must end up hidden.
TEST_F(OperationsListTests, PrintsTheRowsToPrefetchAndPagesToTheEnd) {
    openLoaded();
    const auto prefetchLine = std::find_if(lines.begin(), lines.end(),
                                           [](const std::string& line) { return line.rfind("[[0, ", 0) == 0; });
    ASSERT_NE(prefetchLine, lines.end()) << "the rows below the viewport are printed";
    table->scrollToBottom();
    table->layoutIfNeeded();
    ASSERT_TRUE(runUntil([&] { return count("FROM LOAD MORE") == 1; }));
    drainRequestsAndImages();
    table->layoutIfNeeded();
    EXPECT_EQ(table->numberOfRows(0), 14);
    table->scrollToBottom();
    table->layoutIfNeeded();
    drainRequestsAndImages();
    // Only pages 1 and 2 are asked for, even though the table was scrolled to its end a second
    // time.
    EXPECT_EQ(queriesTo(operationsPath), (std::vector<std::string>{"page=1&pageSize=10", "page=2&pageSize=10"}));
    EXPECT_TRUE(table->tableFooterView()->isHidden());
}

TEST_F(OperationsListTests, AReusedRowTakesTheHeartOfItsNewOperation) {
    // Registering lets LayoutLoader build the cell by its class name, with no table and no owner.
    AllOperationCell::registerWithLoader();
    auto cell = std::dynamic_pointer_cast<AllOperationCell>(
        LayoutLoader::load("AllOperationCell", frameworkBundle(), nullptr));
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->isUserInteractionEnabled());
    // A favourite switched off again shows the empty heart, but its animated mark stays at 1.
    cell->isFav(true);
    cell->isFav(false);
    EXPECT_EQ(cell->favBtn.lock()->image(UIControlState::normal)->name(), "icon-heart-unfill");
    EXPECT_EQ(cell->animated, 1) << "once a favourite, the mark stays";
    cell->operationName("");
    EXPECT_EQ(textOf(cell->operationNameLbl), "");
}

TEST_F(OperationsListTests, AnEmptyFirstPageShowsTheEmptyState) {
    // Only the next reply on this path is scripted: a successful status with an empty list.
    server.scriptNextReply(operationsPath, sandbox::ScriptedReply::reply(200, R"({"status": true, "data": []})"));
    openLoaded();
    EXPECT_TRUE(table->isHidden());
    EXPECT_FALSE(vc->containerView()->isHidden());
    // Calling success by hand shows the table and hides the empty state again.
    vc->success();
    EXPECT_FALSE(table->isHidden());
    EXPECT_TRUE(vc->containerView()->isHidden());
}

}  // namespace
}  // namespace quil
