#pragma once

#include "tests/support/ScreenTestHost.h"

#include "platform/uikit/UIButton.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UIViewController.h"
#include "platform/uikit/UIWindow.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quil {

// A sandbox on a free loopback port as the SDK, a main bundle with the wedding screens' English
// strings and the "wedAvatar" image, captured log lines, and a window showing a navigation
// controller with a plain root screen.
class WeddingScreenFixture : public ScreenTestHost {
protected:
    // One server for the suite: stopping one waits for the client's idle keep-alive connections.
    static void SetUpTestSuite() {
        serverInstance = std::make_unique<sandbox::SandboxServer>();
        serverInstance->start();
    }
    static void TearDownTestSuite() { serverInstance.reset(); }

    void SetUp() override {
        server.clearRequests();
        setUpHost("quil-wedding-",
                  "\"Wedding.Service.title\" = \"Wedding services\";\n\"view.all\" = \"View all\";\n"
                  "\"total.count.result\" = \"more results\";\n\"total.count.no.result\" = \"No more results\";\n"
                  "\"filter.btn\" = \"Apply\";\n\"custom.wedding.name.ph\" = \"Provider name\";\n"
                  "\"filter.op.city.title\" = \"City\";\n\"filter.wedding.subcat\" = \"Category\";\n",
                  server);
        std::filesystem::copy_file(std::filesystem::path(__FILE__).parent_path() /
                                       "../../../sandbox/data/assets/uploads/wedding/dress.png",
                                   bundleDirectory() / "wedAvatar.png");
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

    template <typename Screen>
    std::shared_ptr<Screen> top() const {
        return std::dynamic_pointer_cast<Screen>(nav->topViewController());
    }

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

    // The first button below `view` (depth first) whose title is `title`.
    static std::shared_ptr<UIButton> buttonTitled(const std::shared_ptr<UIView>& view, const std::string& title) {
        if (auto button = std::dynamic_pointer_cast<UIButton>(view); button && button->currentTitle() == title)
            return button;
        for (const auto& subview : view->subviews())
            if (auto found = buttonTitled(subview, title)) return found;
        return nullptr;
    }

    bool logged(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

    static inline std::unique_ptr<sandbox::SandboxServer> serverInstance;
    sandbox::SandboxServer& server = *serverInstance;
    std::shared_ptr<UIViewController> root;
    std::shared_ptr<UINavigationController> nav;
    std::shared_ptr<UIWindow> window;
};

}  // namespace quil
