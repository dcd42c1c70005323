/*
 * Tests for the home screen, run against the sandbox server from `HomeTestFixture`. Each test may
 * script the auth reply and then shows a `HomeVC` in a navigation controller. `drain` lets the
 * reply be handled before the table is inspected. The tests cover the placeholder rows, the rows
 * built from module lists, failing replies, navigation on selection, the exact auth request, what
 * the log may contain, and a reply that arrives after the screen is gone.
 */
#include "HomeTestFixture.h"

#include "quil/home/home/HomePresenter.h"
#include "quil/home/home/HomeVC.h"
#include "quil/home/home/ProfileTableViewCell.h"
#include "quil/home/services/ServicesVC.h"
#include "quil/instalments/cart/CartListVC.h"

#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"
#include "platform/widgets/SkeletonView.h"

#include "BuildSettings.h"

#include <gmock/gmock.h>

#include <ostream>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quil {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::StartsWith;

// Replies are scripted under this path without a leading slash, while `requestsTo` matches the
// request path with one.
constexpr const char* authPath = "SDKAuth/auth";

// The modules text is spliced in verbatim, so callers can pass a JSON array, "[]" or "null". For
// example, "[1, 4]" yields a successful reply whose data carries a client id, a secret and those
// two modules.
std::string authReply(const std::string& modules) {
    return R"({"status": true, "data": {"clientId": "c", "clientSecret": "hidden-secret-123", "modules": )" + modules +
           "}}";
}

class HomeScreenTest : public HomeTestFixture {
protected:
    // A home screen in a navigation controller, its view loaded and laid out.
    std::shared_ptr<HomeVC> showHome() {
        auto home = std::make_shared<HomeVC>();
        // The navigation controller is kept in the fixture so tests can inspect and pop its stack.
        navigation = show(home);
        return home;
    }

    // The titles of the visible rows, top first.
    static std::vector<std::string> titles(UITableView& table) {
        std::vector<std::string> texts;
        for (const auto& path : table.indexPathsForVisibleRows()) {
            // A cell of another type yields a marker text instead of a crash, so the mismatch
            // shows in the failure message; a label with no text counts as "".
            auto cell = std::dynamic_pointer_cast<ProfileTableViewCell>(table.cellForRow(path));
            texts.push_back(cell ? cell->titleLbl()->text().value_or("") : "<not a row cell>");
        }
        return texts;
    }

    // Every visible row is an untouchable placeholder with its skeleton.
    static void expectPlaceholders(UITableView& table) {
        // Because these are ASSERTs inside a void helper, a failure returns from the helper only,
        // and the calling test goes on.
        ASSERT_EQ(table.numberOfRows(0), HomeVC::placeholderRows);
        // Visible cells must equal the row count, so all placeholder rows fit on screen at once.
        ASSERT_EQ(table.visibleCells().size(), static_cast<std::size_t>(HomeVC::placeholderRows));
        for (const auto& cell : table.visibleCells()) {
            EXPECT_TRUE(isSkeletonActive(*cell));
            EXPECT_FALSE(cell->isUserInteractionEnabled());
        }
    }

    std::shared_ptr<UINavigationController> navigation;
};

TEST_F(HomeScreenTest, ShowsTenUntouchablePlaceholderRowsUntilTheReplyArrives) {
    auto home = showHome();
    auto table = home->homeTableView();
    ASSERT_TRUE(table);

    expectPlaceholders(*table);
    // The selection is refused while placeholders show, and the stack still holds only the home
    // screen.
    EXPECT_FALSE(table->simulateSelectRow(IndexPath::forRow(0)));
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

struct ModulesCase {
    const char* modules;
    std::vector<std::string> titles;
};

// Failure messages name the case by its modules text rather than by a byte dump of the struct.
void PrintTo(const ModulesCase& c, std::ostream* out) { *out << "modules " << c.modules; }

class HomeModulesTest : public HomeScreenTest, public ::testing::WithParamInterface<ModulesCase> {};

// The cases show that rows follow reply order, that a duplicate module gives a second row, that
// modules 2 and 3 get empty titles, and that an empty list gives zero rows rather than
// placeholders.
TEST_P(HomeModulesTest, GivesOneFilledTouchableRowPerModuleInReplyOrder) {
    server.scriptNextReply(authPath, reply(200, authReply(GetParam().modules)));
    auto home = showHome();
    drain();

    auto table = home->homeTableView();
    EXPECT_EQ(table->numberOfRows(0), static_cast<int>(GetParam().titles.size()));
    EXPECT_THAT(titles(*table), ElementsAreArray(GetParam().titles));
    for (const auto& cell : table->visibleCells()) {
        EXPECT_FALSE(isSkeletonActive(*cell));
        EXPECT_TRUE(cell->isUserInteractionEnabled());
    }
}

INSTANTIATE_TEST_SUITE_P(Replies, HomeModulesTest,
                         ::testing::Values(ModulesCase{"[1, 4]", {"Our services", "Cart"}},
                                           ModulesCase{"[4, 1]", {"Cart", "Our services"}},
                                           ModulesCase{"[1, 1]", {"Our services", "Our services"}},
                                           ModulesCase{"[2, 3]", {"", ""}},
                                           ModulesCase{"[]", {}}));

struct FailureCase {
    const char* what;
    int status;
    std::string body;
    // Whether the case must log an "error" line.
    bool printsError;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.what; }

class HomeFailureTest : public HomeScreenTest, public ::testing::WithParamInterface<FailureCase> {};

// Every case here leaves the placeholder rows in place. The request count of 1 proves that a
// failure is not retried.
TEST_P(HomeFailureTest, KeepsThePlaceholderRows) {
    server.scriptNextReply(authPath, reply(GetParam().status, GetParam().body));
    auto home = showHome();
    drain();

    expectPlaceholders(*home->homeTableView());
    EXPECT_EQ(logged("error"), GetParam().printsError) << GetParam().what;
    EXPECT_EQ(requestsTo("/SDKAuth/auth").size(), 1u) << "nothing is retried";
}

INSTANTIATE_TEST_SUITE_P(
    Replies, HomeFailureTest,
    ::testing::Values(FailureCase{"a module without a case", 200, authReply("[1, 5]"), true},
                      FailureCase{"status false", 200, R"({"status": false, "message": "no", "data": {}})", true},
                      FailureCase{"data missing", 200, R"({"status": true})", true},
                      FailureCase{"not JSON", 200, "<html>", true},
                      FailureCase{"server error", 500, "", true},
                      // A successful reply without a list keeps the list absent.
                      FailureCase{"modules absent", 200, R"({"status": true, "data": {}})", false},
                      FailureCase{"modules null", 200, authReply("null"), false}),
    NamedByWhat());

TEST_F(HomeScreenTest, ChoosingARowPushesItsScreenOnTheNavigationController) {
    auto home = showHome();  // the sandbox enables [1, 4]
    drain();
    auto table = home->homeTableView();
    ASSERT_EQ(table->numberOfRows(0), 2);

    // With the default list, row 0 must push the services screen. Popping it returns to home
    // before row 1 is tried, so that row 1 can be checked to push the cart list.
    ASSERT_TRUE(table->simulateSelectRow(IndexPath::forRow(0)));
    ASSERT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<ServicesVC>(navigation->topViewController()));
    navigation->popViewController(true);

    ASSERT_TRUE(table->simulateSelectRow(IndexPath::forRow(1)));
    ASSERT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<CartListVC>(navigation->topViewController()));
    navigation->popViewController(true);
}

TEST_F(HomeScreenTest, RowsWithoutAScreenAndScreensWithoutNavigationPushNothing) {
    server.scriptNextReply(authPath, reply(200, authReply("[2, 3]")));
    auto home = showHome();
    drain();
    // Rows for modules 2 and 3 accept the selection but push nothing.
    ASSERT_TRUE(home->homeTableView()->simulateSelectRow(IndexPath::forRow(0)));
    ASSERT_TRUE(home->homeTableView()->simulateSelectRow(IndexPath::forRow(1)));
    EXPECT_EQ(navigation->viewControllers().size(), 1u);

    auto alone = std::make_shared<HomeVC>();
    // A home screen shown without a navigation controller still accepts a selection of row 0, and
    // it gains no navigation controller from it.
    showAlone(alone);
    drain();
    ASSERT_TRUE(alone->homeTableView()->simulateSelectRow(IndexPath::forRow(0)));
    EXPECT_FALSE(alone->navigationController());
}

TEST_F(HomeScreenTest, AuthenticatesWithExactlyTheClientAndDeviceIdentifiers) {
    showHome();
    drain();

    const auto requests = requestsTo("/SDKAuth/auth");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    const std::optional<std::string> deviceId = UIDevice::current().identifierForVendor();
    ASSERT_TRUE(deviceId);
    // `ElementsAre` checks the order as well, so the form carries exactly these two fields: the
    // build's client id, then the device's vendor identifier.
    EXPECT_THAT(requests[0].formFields(),
                ElementsAre(std::pair<std::string, std::string>("ClientId", QUIL_CLIENT_ID_VALUE),
                            std::pair<std::string, std::string>("deviceId", *deviceId)));
}

TEST_F(HomeScreenTest, DumpsTheReplyWithoutTheClientSecretOrIdentifier) {
    // The reply echoes the build's client id, so its absence from the log shows the presenter
    // strips it rather than the reply simply lacking it.
    const std::string body = std::string(R"({"status": true, "data": {"clientId": ")") + QUIL_CLIENT_ID_VALUE +
                             R"(", "clientSecret": "hidden-secret-123", "modules": [1]}})";
    server.scriptNextReply(authPath, reply(200, body));
    showHome();
    drain();

    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        // `rfind` from position 0 is a prefix test: some line must start with "result " and
        // mention the Services module.
        return line.rfind("result ", 0) == 0 && line.find("Services") != std::string::npos;
    })) << ::testing::PrintToString(lines);
    EXPECT_FALSE(anyLineContains("hidden-secret-123"));
    EXPECT_FALSE(anyLineContains("clientSecret"));
    EXPECT_FALSE(anyLineContains(QUIL_CLIENT_ID_VALUE));
}

TEST_F(HomeScreenTest, AReplyAfterTheScreenWasPoppedChangesNothing) {
    auto root = std::make_shared<UIViewController>();
    navigation = show(root);
    sandbox::ScriptedReply late = reply(200, authReply("[1, 4]"));
    // The delay leaves time for the push and pop below to finish before the reply could arrive.
    late.delay = std::chrono::milliseconds(100);
    server.scriptNextReply(authPath, late);

    std::weak_ptr<HomeVC> weakHome;
    std::weak_ptr<HomePresenterProtocol> weakPresenter;
    {
        auto home = std::make_shared<HomeVC>();
        navigation->pushViewController(home, true);
        weakHome = home;
        // The presenter is traced too, so that neither the screen nor its presenter can keep the
        // other alive after the pop.
        weakPresenter = home->presenter;
        navigation->popViewController(true);
    }
    EXPECT_TRUE(weakHome.expired());
    EXPECT_TRUE(weakPresenter.expired());
    drain();

    EXPECT_EQ(requestsTo("/SDKAuth/auth").size(), 0u);  // nobody would read the reply: it is never sent
    EXPECT_FALSE(anyLineContains("result "));
    EXPECT_FALSE(logged("error"));
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

}  // namespace
}  // namespace quil
