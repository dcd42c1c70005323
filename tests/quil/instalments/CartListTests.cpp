/*
 * Tests the cart-list screen, pushed on the fixture's navigation controller and fed by the sandbox
 * server. It covers three skeleton rows until the single cart request is answered, then one filled
 * row per item with texts and images. It also covers the price line format, empty and failed
 * replies, pull to refresh, delete taps, and a reply that arrives after the screen is gone.
 * server.scriptNextReply replaces the next answer on the cart path, item and cartReply build such
 * bodies, and open pushes a fresh screen whose load sends the request. runUntil and drain advance
 * the run loop, while lines and count follow printed output such as the error line.
 */
#include "quil/instalments/cart/CartListPresenter.h"
#include "quil/instalments/cart/CartListVC.h"
#include "quil/instalments/cart/CartTableViewCell.h"

#include "ScreenFixture.h"

#include "BuildSettings.h"

#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIRefreshControl.h"
#include "platform/uikit/UITableView.h"
#include "platform/widgets/SkeletonView.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quil {
namespace {

using sandbox::ScriptedReply;

constexpr const char* cartPath = "/carts/my-cart";
// The id that every request from this screen carries in these tests.
constexpr const char* fixedCart = "d93f0b27-6a1e-11ec-b4c8-7e9a1c3f5d2b";

// Builds one cart item JSON object of type 5 with the given amounts; extra is spliced in before
// the closing brace and must start with a comma. For example, item("", 350, 6) yields {"type": 5,
// "installmentMonths": 6, "monthlyInstallment": 350, "cartUID": "c", "itemUID": "i"}.
std::string item(const std::string& extra, long long monthly = 1500, long long months = 12) {
    return R"({"type": 5, "installmentMonths": )" + std::to_string(months) + R"(, "monthlyInstallment": )" +
           std::to_string(monthly) + R"(, "cartUID": "c", "itemUID": "i")" + extra + "}";
}

// Wraps the items in a successful reply, joined by commas; an empty list gives {"status": true,
// "data": []}.
std::string cartReply(const std::vector<std::string>& items) {
    std::string body = R"({"status": true, "data": [)";
    for (std::size_t index = 0; index < items.size(); ++index) body += (index ? "," : "") + items[index];
    return body + "]}";
}

// The three label texts of one row; defaulted equality lets EXPECT_EQ compare whole rows.
struct RowTexts {
    std::string title, subTitle, price;
    bool operator==(const RowTexts&) const = default;
};

// GoogleTest finds this printer by name next to the type and uses it in failure messages.
void PrintTo(const RowTexts& row, std::ostream* out) {
    *out << "{" << row.title << " | " << row.subTitle << " | " << row.price << "}";
}

class CartListTests : public ScreenFixture {
protected:
    // Pushes a new cart screen; its view loads and its request goes out.
    void open() {
        // Each call replaces vc and table, so an earlier screen is kept only by the navigation
        // stack.
        vc = std::make_shared<CartListVC>();
        nav->pushViewController(vc, true);
        table = vc->requestsTableView.lock();
        ASSERT_NE(table, nullptr);
    }

    // Lays the table out first so it has asked its data source for the current row count.
    int rows() {
        table->layoutIfNeeded();
        return table->numberOfRows(0);
    }

    // The screen counts as loaded once its presenter reports a count; a failure leaves the count
    // empty.
    bool loaded() { return vc->presenter && vc->presenter->cartsCount().has_value(); }

    std::shared_ptr<CartTableViewCell> cell(int row) {
        table->layoutIfNeeded();
        return std::dynamic_pointer_cast<CartTableViewCell>(table->cellForRow(IndexPath::forRow(row)));
    }

    // A missing cell gives three empty texts, and an unset label reads as empty.
    RowTexts texts(int row) {
        auto c = cell(row);
        if (!c) return {};
        return RowTexts{c->titleLbl.lock()->text().value_or(""), c->subTitleLbl.lock()->text().value_or(""),
                        c->priceLbl.lock()->text().value_or("")};
    }

    std::shared_ptr<CartListVC> vc;
    std::shared_ptr<UITableView> table;
};

TEST_F(CartListTests, ShowsThreeSkeletonRowsUntilTheOneCartRequestIsAnswered) {
    open();
    // The reply cannot arrive before the loop runs: these are the placeholders.
    ASSERT_EQ(rows(), 3);
    for (int row = 0; row < 3; ++row) {
        auto placeholder = cell(row);
        ASSERT_NE(placeholder, nullptr) << row;
        EXPECT_TRUE(isSkeletonActive(*placeholder));
        EXPECT_FALSE(placeholder->isUserInteractionEnabled());
        EXPECT_FALSE(placeholder->titleLbl.lock()->text().has_value());
    }
    // The empty-state container stays hidden while the placeholders show.
    EXPECT_TRUE(vc->containerView.lock()->isHidden());

    ASSERT_TRUE(runUntil([&] { return loaded(); }));
    // Draining lets the server finish recording before its requests are read.
    drain();
    const auto requests = requestsTo(cartPath);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    // One GET with only the fixed cart id in the query, no body, and both SDK credential headers.
    EXPECT_EQ(requests[0].query, std::string("cartUID=") + fixedCart);
    EXPECT_EQ(requests[0].body, "");
    EXPECT_EQ(requests[0].header("Authorization"), std::optional<std::string>(QUIL_SDK_AUTHORIZATION_VALUE));
    EXPECT_EQ(requests[0].header("SDK-Secret"), std::optional<std::string>(QUIL_SDK_SECRET_VALUE));
}

TEST_F(CartListTests, FillsOneRowPerSandboxItemAndLetsItTakeTouches) {
    open();
    ASSERT_TRUE(runUntil([&] { return loaded(); }));
    ASSERT_EQ(rows(), 4);
    EXPECT_EQ(texts(0), (RowTexts{"Full car service", "Auto Care Center", "1500 EGP 12 months"}));
    EXPECT_EQ(texts(1), (RowTexts{"Golden wedding package", "Royal Halls", "4250 EGP 24 months"}));
    // An item without subtitle or image shows empty texts.
    EXPECT_EQ(texts(3), (RowTexts{"Annual health check", "", "350 EGP 6 months"}));
    auto first = cell(0);
    EXPECT_FALSE(isSkeletonActive(*first));
    EXPECT_TRUE(first->isUserInteractionEnabled());
    EXPECT_TRUE(vc->containerView.lock()->isHidden());
    EXPECT_FALSE(table->isHidden());
    // The refresh control is already attached, with its title, after the first load.
    EXPECT_EQ(vc->refreshControl->attributedTitle(), "Pull to refresh");
}

TEST_F(CartListTests, ShowsEachItemsImageFromTheAssetServerOrThePlaceholder) {
    open();
    ASSERT_TRUE(runUntil([&] { return loaded(); }));
    ASSERT_EQ(rows(), 4);
    auto image = [&](int row) { return cell(row)->img.lock()->image(); };
    ASSERT_TRUE(runUntil([&] { return image(0) && image(3); }));
    EXPECT_EQ(image(0)->size(), (CGSize{64, 48}));
    EXPECT_NE(image(0)->name(), CartTableViewCell::placeholderImageName);
    // No image path: the bare asset base URL is asked for, which is no image.
    EXPECT_EQ(image(3)->name(), CartTableViewCell::placeholderImageName);
    // The server records a request on its own thread, possibly after the reply went out.
    auto asked = [&](const std::string& path) {
        const auto assets = server.assetRequests();
        return std::find(assets.begin(), assets.end(), path) != assets.end();
    };
    EXPECT_TRUE(runUntil([&] { return asked("uploads/cart/car-service.png") && asked(""); }));
}

// The scripted amounts check that the price line is plain digits, then EGP, then the months and
// the word months, including zero, negative and large values; null texts show as empty.
TEST_F(CartListTests, ComposesThePriceLineFromPlainWesternNumbers) {
    server.scriptNextReply(cartPath, ScriptedReply::reply(200, cartReply({
        item(R"(, "title": "a")", 1500, 12),
        item(R"(, "title": null, "subTitle": null, "imageUrl": null)", 0, 0),
        item("", -2500, 3),
        item("", 1234567, 120),
    })));
    open();
    ASSERT_TRUE(runUntil([&] { return loaded(); }));
    ASSERT_EQ(rows(), 4);
    EXPECT_EQ(texts(0).price, "1500 EGP 12 months");
    EXPECT_EQ(texts(1), (RowTexts{"", "", "0 EGP 0 months"}));
    EXPECT_EQ(texts(2).price, "-2500 EGP 3 months");
    EXPECT_EQ(texts(3).price, "1234567 EGP 120 months");  // no grouping
}

// An empty data list is a successful load with no rows, and the screen does not switch to its
// empty view by itself.
TEST_F(CartListTests, AnEmptyCartHasNoRowsAndKeepsTheEmptyViewHidden) {
    server.scriptNextReply(cartPath, ScriptedReply::reply(200, R"({"status": true, "data": []})"));
    open();
    ASSERT_TRUE(runUntil([&] { return loaded(); }));
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(table->visibleCells().empty());
    EXPECT_TRUE(vc->containerView.lock()->isHidden());

    // The empty-state switch, which the module itself never uses.
    vc->showHideEmptyView(0);
    // showHideEmptyView(0) hides the table and shows the container; a nonzero count such as 2 does
    // the reverse.
    EXPECT_TRUE(table->isHidden());
    EXPECT_FALSE(vc->containerView.lock()->isHidden());
    vc->showHideEmptyView(2);
    EXPECT_FALSE(table->isHidden());
    EXPECT_TRUE(vc->containerView.lock()->isHidden());
}

// One failing reply and the name shown in the failure trace.
struct FailureCase {
    const char* what;
    ScriptedReply reply;
};

TEST_F(CartListTests, AFailedRequestPrintsErrorAndKeepsThePlaceholders) {
    const std::vector<FailureCase> cases = {
        // A connection dropped before any byte is retried by the transport; one dropped mid-body is not.
        {"connection dropped mid-body", ScriptedReply::droppedMidBody(cartReply({item("")}))},
        {"server error", ScriptedReply::reply(500, R"({"status": false, "message": "boom"})")},
        {"status false", ScriptedReply::reply(200, R"({"status": false, "message": "no"})")},
        {"not JSON", ScriptedReply::reply(200, "<html>", "text/html")},
        {"data missing", ScriptedReply::reply(200, R"({"status": true})")},
        {"data null", ScriptedReply::reply(200, R"({"status": true, "data": null})")},
        {"type without a case", ScriptedReply::reply(200, cartReply({R"({"type": 10, "installmentMonths": 1,
            "monthlyInstallment": 1, "cartUID": "c", "itemUID": "i"})"}))},
        {"months as text", ScriptedReply::reply(200, cartReply({R"({"type": 1, "installmentMonths": "12",
            "monthlyInstallment": 1, "cartUID": "c", "itemUID": "i"})"}))},
        {"fractional amount", ScriptedReply::reply(200, cartReply({R"({"type": 1, "installmentMonths": 12,
            "monthlyInstallment": 1.5, "cartUID": "c", "itemUID": "i"})"}))},
    };
    // Each case must print exactly one error, leave the screen unloaded, and keep the three
    // skeleton rows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // lines is cleared for each case so that count sees only this case's output.
        lines.clear();
        server.scriptNextReply(cartPath, c.reply);
        open();
        ASSERT_TRUE(runUntil([&] { return count("error") == 1; }));
        drain();
        EXPECT_FALSE(loaded());
        EXPECT_EQ(rows(), 3);
        EXPECT_TRUE(isSkeletonActive(*cell(0)));
        // Popping without animation removes the failed screen before the next case opens a new
        // one.
        nav->popViewController(false);
    }
}

TEST_F(CartListTests, PullingAsksForTheCartAgainAndEndsTheSpinnerOnSuccessAndOnFailure) {
    open();
    ASSERT_TRUE(runUntil([&] { return loaded(); }));
    ASSERT_EQ(rows(), 4);
    UIRefreshControl& control = *vc->refreshControl;
    // The refresh control sits directly inside the table.
    ASSERT_EQ(control.superview(), table);

    // Success: the new reply replaces the rows and the spinner stops.
    server.scriptNextReply(cartPath, ScriptedReply::reply(200, cartReply({item(R"(, "title": "only")")})));
    table->simulatePullToRefresh();
    EXPECT_TRUE(control.isRefreshing());
    ASSERT_TRUE(runUntil([&] { return !control.isRefreshing(); }));
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(texts(0).title, "only");

    // Failure: the spinner stops too, the rows stay.
    server.scriptNextReply(cartPath, ScriptedReply::reply(503));
    table->simulatePullToRefresh();
    EXPECT_TRUE(control.isRefreshing());
    ASSERT_TRUE(runUntil([&] { return !control.isRefreshing(); }));
    EXPECT_EQ(count("error"), 1);
    EXPECT_EQ(rows(), 1);

    drain();
    const auto requests = requestsTo(cartPath);
    // Three requests were sent: the first load and the two pulls, all with the fixed cart id.
    ASSERT_EQ(requests.size(), 3u);
    for (const auto& request : requests) EXPECT_EQ(request.query, std::string("cartUID=") + fixedCart);
}

TEST_F(CartListTests, RepeatedAppearancesKeepOneRefreshTarget) {
    open();
    ASSERT_TRUE(runUntil([&] { return loaded(); }));
    // Appearing again re-runs the setup; a pull still sends exactly one request.
    nav->pushViewController(std::make_shared<UIViewController>(), false);
    nav->popViewController(false);
    server.clearRequests();
    table->simulatePullToRefresh();
    ASSERT_TRUE(runUntil([&] { return !vc->refreshControl->isRefreshing(); }));
    drain();
    EXPECT_EQ(requestsTo(cartPath).size(), 1u);
    int controls = 0;
    // Counts the table's subviews that are the screen's refresh control; after the second
    // appearance exactly one is expected.
    for (const auto& subview : table->subviews()) controls += subview == vc->refreshControl ? 1 : 0;
    EXPECT_EQ(controls, 1);
}

TEST_F(CartListTests, DeleteReachesTheHandlerOnlyWhenOneIsSetAndTheRowIsFilled) {
    open();
    auto placeholder = cell(0);
    ASSERT_NE(placeholder, nullptr);
    std::vector<std::string> deleted;
    placeholder->deleteActionHandler = [&deleted](const std::string& id) { deleted.push_back(id); };
    findView<UIButton>(placeholder)->simulateTap();
    EXPECT_TRUE(deleted.empty()) << "a placeholder takes no touches";

    ASSERT_TRUE(runUntil([&] { return loaded(); }));
    auto row = cell(0);
    auto deleteButton = findView<UIButton>(row);
    ASSERT_NE(deleteButton, nullptr);
    row->deleteActionHandler = nullptr;
    deleteButton->simulateTap();  // no handler: nothing happens

    row->deleteActionHandler = [&deleted](const std::string& id) { deleted.push_back(id); };
    // With a handler set, this tap records an empty id; after configureCell with itemUID item-7,
    // the next tap records item-7.
    deleteButton->simulateTap();
    Cart cart;
    cart.itemUID = "item-7";
    row->configureCell(cart);
    deleteButton->simulateTap();
    EXPECT_EQ(deleted, (std::vector<std::string>{"", "item-7"}));
    // Configuring one cell by hand does not change the row count.
    EXPECT_EQ(rows(), 4);
}

TEST_F(CartListTests, SelectingARowOrCheckingOutChangesNothing) {
    open();
    ASSERT_TRUE(runUntil([&] { return loaded(); }));
    drain();
    // Selects a row and taps the button in the referral view, then runs the loop once so any
    // queued reaction would have happened.
    table->simulateSelectRow(IndexPath::forRow(1));
    findView<UIButton>(vc->referalView.lock())->simulateTap();
    RunLoop::main().runOnce();
    EXPECT_EQ(nav->topViewController(), vc);
    EXPECT_EQ(requestsTo(cartPath).size(), 1u);
    EXPECT_EQ(rows(), 4);
}

TEST_F(CartListTests, AReplyAfterTheScreenIsGoneIsDropped) {
    // A 500 reply delayed by 100 ms leaves time to release the screen, the table and the
    // navigation entry before it arrives.
    server.scriptNextReply(cartPath, ScriptedReply::reply(500).delayedBy(std::chrono::milliseconds(100)));
    open();
    std::weak_ptr<CartListVC> weakVC = vc;
    std::weak_ptr<CartListPresenterProtocol> weakPresenter = vc->presenter;
    vc.reset();
    table.reset();
    nav->popViewController(false);
    // No strong reference to the screen or its presenter remains once the screen is popped.
    EXPECT_TRUE(weakVC.expired());
    EXPECT_TRUE(weakPresenter.expired());
    drain();
    EXPECT_EQ(requestsTo(cartPath).size(), 0u);  // nobody would read the reply: it is never sent
    EXPECT_EQ(count("error"), 0);
}

TEST(CartListVCDeathTest, CannotBeMadeFromAnArchive) {
    // The same archive refusal as the sign-in screen, matched as a regular expression.
    EXPECT_DEATH(CartListVC::fromCoder(), "init\\(coder:\\) has not been implemented");
}

}  // namespace
}  // namespace quil
