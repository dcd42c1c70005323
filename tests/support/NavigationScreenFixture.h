#pragma once

// The base of screen test fixtures that push screens: one sandbox on a free loopback port for the
// suite, the host set up around it (ScreenTestHost), and a window showing a navigation controller
// with a plain root screen. Header-only: include it by path.

#include "tests/support/ScreenTestHost.h"
#include "tests/support/ScreenTracker.h"

#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UIViewController.h"
#include "platform/uikit/UIWindow.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quil {

// A screen for the lifetime tests: what the trace calls it, how it is made, and the layout file it
// loads (its name when not given).
struct PushedScreen {
    const char* name;
    std::function<std::shared_ptr<UIViewController>()> make;
    const char* layout = nullptr;
};

class NavigationScreenFixture : public ScreenTestHost {
protected:
    // One server for the suite: stopping one waits for the client's idle keep-alive connections.
    static void SetUpTestSuite() {
        serverInstance = std::make_unique<sandbox::SandboxServer>();
        serverInstance->start();
    }
    static void TearDownTestSuite() { serverInstance.reset(); }

    // The host with `englishStrings` (see ScreenTestHost::setUpHost), then the window.
    void setUpScreens(const std::string& directoryPrefix, const std::string& englishStrings) {
        server.clearRequests();
        setUpHost(directoryPrefix, englishStrings, server);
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

    static bool runUntil(const std::function<bool()>& predicate) {
        return RunLoop::main().runUntil(predicate, std::chrono::seconds(20));
    }

    // The rows of the table's only section, laid out.
    static int rowsOf(UITableView& table) {
        table.layoutIfNeeded();
        return table.numberOfRows(0);
    }

    // Shows the table's last row anew, as scrolling up and down again does, and waits until `idle`
    // holds and nothing loads.
    static void showLastRowOf(UITableView& table, const std::function<bool()>& idle) {
        table.scrollToRow(IndexPath::forRow(0), UITableViewScrollPosition::top);
        table.scrollToBottom();
        table.layoutIfNeeded();
        runUntil(idle);
        drainRequestsAndImages();
        table.layoutIfNeeded();
    }

    // Pushes a screen that `make` creates and pops it, `rounds` times, tracking each, and lets the
    // loop run now and then so that some replies arrive while their screen is up.
    void pushAndPop(const std::function<std::shared_ptr<UIViewController>()>& make, int rounds, ScreenTracker& seen) {
        for (int round = 0; round < rounds; ++round) {
            auto vc = make();
            nav->pushViewController(vc, true);
            seen.track(vc);
            vc.reset();
            nav->popViewController(true);
            if (round % 50 == 0) RunLoop::main().runOnce();
        }
    }

    // Every tracked screen and view is gone, and the replies still in flight for them are dropped
    // without harm.
    void expectReleasedAndRepliesDropped(const ScreenTracker& seen) {
        seen.expectAllReleased();
        if (HasFatalFailure()) return;
        drainRequestsAndImages();
        EXPECT_EQ(nav->viewControllers().size(), 1u);
    }

    // Each screen loads its layout and, pushed and popped 200 times, leaves nothing behind.
    void expectNothingOutlives(const std::vector<PushedScreen>& screens) {
        for (const auto& screen : screens) {
            SCOPED_TRACE(screen.name);
            EXPECT_EQ(screen.make()->nibName(), screen.layout ? screen.layout : screen.name);
            ScreenTracker seen;
            pushAndPop(screen.make, 200, seen);
            expectReleasedAndRepliesDropped(seen);
            if (HasFatalFailure()) return;
        }
    }

    // How many log lines are exactly `line`.
    int count(const std::string& line) const {
        int n = 0;
        for (const auto& each : lines) n += each == line ? 1 : 0;
        return n;
    }

    bool logged(const std::string& line) const { return count(line) > 0; }

    // The decoded query of each request to `path`, in order, as "key=value&..." sorted by key.
    std::vector<std::string> queriesTo(const std::string& path) const {
        std::vector<std::string> queries;
        for (const auto& request : requestsTo(path)) {
            auto items = request.queryItems();
            std::sort(items.begin(), items.end());
            std::string query;
            for (const auto& [key, value] : items) query += (query.empty() ? "" : "&") + key + "=" + value;
            queries.push_back(query);
        }
        return queries;
    }

    template <typename Screen>
    std::shared_ptr<Screen> top() const {
        return std::dynamic_pointer_cast<Screen>(nav->topViewController());
    }

    static inline std::unique_ptr<sandbox::SandboxServer> serverInstance;
    sandbox::SandboxServer& server = *serverInstance;
    std::shared_ptr<UIViewController> root;
    std::shared_ptr<UINavigationController> nav;
    std::shared_ptr<UIWindow> window;
};

}  // namespace quil
