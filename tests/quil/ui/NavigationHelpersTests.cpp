/*
 * Tests the view-controller navigation helpers against a UINavigationController and a sandbox
 * server started once for the suite. Request tests start a real API request, then pump the main
 * run loop until its completion fills a shared optional, to see whether backPress or
 * viewWillDisappear cancelled it. The progress HUD is shown before each helper call so its
 * dismissal can be checked.
 */
#include "tests/quil/core/LogCapture.h"
#include "TemporaryMainBundle.h"

#include "platform/foundation/Console.h"
#include "platform/foundation/RunLoop.h"
#include "platform/net/HTTPSession.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UIView.h"
#include "platform/widgets/SVProgressHUD.h"
#include "quil/ui/BackBarButtonItem.h"
#include "quil/ui/ViewControllerNavigation.h"
#include "sandbox/server/SandboxServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {
namespace {

// Empty subclasses that give distinct types for the class match in popToViewController.
class ListScreen : public UIViewController {};
class DetailScreen : public UIViewController {};
class OtherScreen : public UIViewController {};

class NavigationHelpersTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        server_ = std::make_unique<sandbox::SandboxServer>();
        server_->start();
    }
    static void TearDownTestSuite() { server_.reset(); }

    // A request on the API session whose completion records its response.
    std::shared_ptr<std::optional<DataResponse>> startAPIRequest() {
        // Shared so the completion can fill it after this function returns; it stays empty until
        // then.
        auto response = std::make_shared<std::optional<DataResponse>>();
        HTTPSession::shared().dataTask(URLRequest(*URL::parse(server_->baseURL() + "/SDKAuth/auth")),
                                       [response](DataResponse r) { *response = std::move(r); });
        return response;
    }
    static void waitFor(const std::shared_ptr<std::optional<DataResponse>>& response) {
        // Waits up to 20 seconds; the ASSERT only ends this helper, so a caller keeps running
        // after a timeout.
        ASSERT_TRUE(RunLoop::main().runUntil([&] { return response->has_value(); }, std::chrono::seconds(20)));
    }

    static inline std::unique_ptr<sandbox::SandboxServer> server_;
};

TEST_F(NavigationHelpersTest, AddBackPutsABackButtonThatPopsTheScreen) {
    TemporaryMainBundle bundle;
    bundle.addImage("ArrowBackBlack", 12, 20);
    auto root = std::make_shared<ListScreen>();
    auto navigation = UINavigationController::make(root);
    auto detail = std::make_shared<DetailScreen>();
    // Pushing first gives the detail screen a navigation controller for the back button to pop.
    navigation->pushViewController(detail, false);
    addBack(*detail);
    auto item = std::dynamic_pointer_cast<BackBarButtonItem>(detail->navigationItem()->leftBarButtonItem());
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->image(), nullptr);
    EXPECT_EQ(item->image()->size(), (CGSize{12, 20}));
    EXPECT_EQ(item->style(), UIBarButtonItemStyle::plain);
    EXPECT_EQ(item->action(), "backPressWithSender:");
    EXPECT_EQ(item->viewController(), detail);
    // Once the local pointer is gone, only the navigation stack holds the screen; the tap pops it,
    // and the expired weak pointer shows the button held no strong reference.
    std::weak_ptr<DetailScreen> weakDetail = detail;
    detail.reset();
    item->simulateTap();
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    EXPECT_TRUE(weakDetail.expired()) << "the button does not keep its screen";
}

TEST_F(NavigationHelpersTest, BackPressDismissesTheIndicatorCancelsRequestsAndPops) {
    // The same three results are expected whether or not the screen was pushed; when it is alone,
    // the stack already holds only the root.
    for (bool inNavigation : {true, false}) {
        SCOPED_TRACE(inNavigation ? "in a navigation controller" : "alone");
        auto root = std::make_shared<ListScreen>();
        auto navigation = UINavigationController::make(root);
        auto detail = std::make_shared<DetailScreen>();
        if (inNavigation) navigation->pushViewController(detail, false);
        SVProgressHUD::show();
        auto response = startAPIRequest();
        backPress(*detail);
        EXPECT_FALSE(SVProgressHUD::isVisible());
        waitFor(response);
        EXPECT_TRUE((*response)->isCancelled());
        EXPECT_EQ(navigation->viewControllers().size(), 1u);
        EXPECT_EQ(navigation->topViewController(), root);
    }
}

TEST_F(NavigationHelpersTest, TheDisappearHelperIsAPlainCall) {
    auto screen = std::make_shared<DetailScreen>();
    auto navigation = UINavigationController::make(std::make_shared<ListScreen>());
    // Loading the view lets push and pop run the appearance callbacks, so the check below covers a
    // screen really leaving.
    navigation->view();
    {
        auto response = startAPIRequest();
        navigation->pushViewController(screen, false);
        navigation->popViewController(false);
        waitFor(response);
        EXPECT_FALSE((*response)->isCancelled()) << "a screen leaving does not cancel the requests";
    }
    LogCapture log;
    SVProgressHUD::show();
    auto response = startAPIRequest();
    // Called directly, the helper dismisses the HUD, cancels the running request and logs "Cancel
    // REQUEST" as its first line.
    viewWillDisappear(*screen, true);
    EXPECT_FALSE(SVProgressHUD::isVisible());
    waitFor(response);
    EXPECT_TRUE((*response)->isCancelled());
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.front(), "Cancel REQUEST");
}

TEST_F(NavigationHelpersTest, PopToViewControllerGoesToTheFirstOfTheClass) {
    auto root = std::make_shared<ListScreen>();
    auto firstDetail = std::make_shared<DetailScreen>();
    auto navigation = UINavigationController::make(root);
    navigation->pushViewController(firstDetail, false);
    navigation->pushViewController(std::make_shared<DetailScreen>(), false);
    auto top = std::make_shared<ListScreen>();
    // The stack is now root, firstDetail, a second detail, and top.
    navigation->pushViewController(top, false);

    // No controller of that class is on the stack, so false is returned and the stack stays at
    // four.
    EXPECT_FALSE(popToViewController<OtherScreen>(*top, true));
    EXPECT_EQ(navigation->viewControllers().size(), 4u);
    // The search starts from the bottom, so the first DetailScreen wins and the second detail and
    // top are removed.
    EXPECT_TRUE(popToViewController<DetailScreen>(*top, false));
    ASSERT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_EQ(navigation->topViewController(), firstDetail);
    EXPECT_TRUE(popToViewController<UIViewController>(*firstDetail, false)) << "a superclass matches the root";
    EXPECT_EQ(navigation->viewControllers().size(), 1u);

    auto alone = std::make_shared<ListScreen>();
    // A screen outside any navigation controller has nothing to pop to.
    EXPECT_FALSE(popToViewController<ListScreen>(*alone, false));
}

TEST_F(NavigationHelpersTest, RemoveDetachesAChildAndItsView) {
    auto parent = std::make_shared<ListScreen>();
    auto child = std::make_shared<DetailScreen>();
    parent->addChild(child);
    parent->view()->addSubview(child->view());
    child->didMove(parent);
    remove(*child);
    EXPECT_TRUE(parent->children().empty());
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(child->view()->superview(), nullptr);
    // Removing an already detached child again leaves it detached without failing.
    remove(*child);
    EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(NavigationHelpersTest, TheBarIsHiddenAndShownOnlyWithANavigationController) {
    auto screen = std::make_shared<ListScreen>();
    // Without a navigation controller both calls do nothing.
    hideNavigationBar(*screen);
    showNavigationBar(*screen);
    auto navigation = UINavigationController::make(screen);
    hideNavigationBar(*screen);
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    showNavigationBar(*screen);
    EXPECT_FALSE(navigation->isNavigationBarHidden());
}

}  // namespace
}  // namespace quil
