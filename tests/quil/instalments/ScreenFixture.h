#pragma once

#include "tests/support/ScreenTestHost.h"

#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UIViewController.h"
#include "platform/uikit/UIWindow.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quil {

// Weak references to screens and their views, to check that none outlives its place on the
// navigation stack.
class ScreenTracker {
public:
    void track(const std::shared_ptr<UIViewController>& screen) {
        screens_.push_back(screen);
        views_.push_back(screen->view());
    }
    // Fails the test at the first screen or view still alive.
    void expectAllReleased() const {
        for (std::size_t index = 0; index < screens_.size(); ++index) {
            ASSERT_TRUE(screens_[index].expired()) << "screen of round " << index;
            ASSERT_TRUE(views_[index].expired()) << "view of round " << index;
        }
    }

private:
    std::vector<std::weak_ptr<UIViewController>> screens_;
    std::vector<std::weak_ptr<UIView>> views_;
};

// A sandbox on a free loopback port as the SDK, a main bundle with English strings in a temporary
// directory, temporary user defaults, captured log lines, and a window showing a navigation
// controller with a plain root screen.
class ScreenFixture : public ScreenTestHost {
protected:
    // One server for the suite: stopping one waits for the client's idle keep-alive connections.
    static void SetUpTestSuite() {
        serverInstance = std::make_unique<sandbox::SandboxServer>();
        serverInstance->start();
    }
    static void TearDownTestSuite() { serverInstance.reset(); }

    void SetUp() override {
        server.clearRequests();
        RemoteImageLoader::clearCache();
        setUpHost("quil-screens-",
                  "\"cartegp\" = \"EGP\";\n\"cartMonth\" = \" months\";\n\"Pull.to.refresh\" = \"Pull to refresh\";\n",
                  server);
        // The host's placeholder image for items whose image cannot be shown.
        std::filesystem::copy_file(std::filesystem::path(QUIL_SANDBOX_DATA_DIR) / "assets/uploads/cart/kitchen.png",
                                   bundleDirectory() / "defualtAvatar.png");

        root = std::make_shared<UIViewController>();
        nav = UINavigationController::make(root);
        window = UIWindow::make();
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
    }

    void TearDown() override {
        window.reset();
        nav.reset();
        root.reset();
        tearDownHost();
    }

    static void drain() { drainRequestsAndImages(); }

    static bool runUntil(const std::function<bool()>& predicate) {
        return RunLoop::main().runUntil(predicate, std::chrono::seconds(20));
    }

    // Every tracked screen and view is gone, and the replies still in flight for them are dropped
    // without harm.
    void expectReleasedAndRepliesDropped(const ScreenTracker& seen) {
        seen.expectAllReleased();
        if (HasFatalFailure()) return;
        drain();
        EXPECT_EQ(nav->viewControllers().size(), 1u);
    }

    int count(const std::string& line) const {
        int n = 0;
        for (const auto& each : lines) n += each == line ? 1 : 0;
        return n;
    }

    static inline std::unique_ptr<sandbox::SandboxServer> serverInstance;
    sandbox::SandboxServer& server = *serverInstance;
    std::shared_ptr<UIViewController> root;
    std::shared_ptr<UINavigationController> nav;
    std::shared_ptr<UIWindow> window;
};

// The first view of class `T` in the tree below `view`, depth first.
template <typename T>
std::shared_ptr<T> findView(const std::shared_ptr<UIView>& view) {
    if (auto typed = std::dynamic_pointer_cast<T>(view)) return typed;
    for (const auto& subview : view->subviews())
        if (auto found = findView<T>(subview)) return found;
    return nullptr;
}

}  // namespace quil
