#pragma once

#include "tests/support/ScreenTestHost.h"

#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UIViewController.h"
#include "platform/uikit/UIWindow.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace quil {

// A sandbox on a free loopback port as the SDK, a main bundle with the car screens' English strings
// and the "carAvatar" image, captured log lines, and a window showing a navigation controller with
// a plain root screen.
class CarScreenFixture : public ScreenTestHost {
protected:
    // One server for the suite: stopping one waits for the client's idle keep-alive connections.
    static void SetUpTestSuite() {
        serverInstance = std::make_unique<sandbox::SandboxServer>();
        serverInstance->start();
    }
    static void TearDownTestSuite() { serverInstance.reset(); }

    void SetUp() override {
        server.clearRequests();
        setUpHost("quil-car-",
                  "\"Car.Service.title\" = \"Car services\";\n\"view.all\" = \"View all\";\n"
                  "\"provider.branches\" = \" branches\";\n\"total.count.result\" = \"more results\";\n"
                  "\"total.count.no.result\" = \"No more results\";\n\"filter.title\" = \"Filter\";\n"
                  "\"Patient.area\" = \"Area\";\n",
                  server);
        // The host's image for logos that cannot be loaded: a 2 x 2 PNG.
        static constexpr char avatarPNG[] = "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x02\x00\x00\x00\xfd\xd4\x9a\x73\x00\x00\x00\x10\x49\x44\x41\x54\x78\x9c\x63\xd0\x36\x29\x04\x22\x06\x08\x05\x00\x15\xb6\x03\x41\x3a\x8e\x81\xc0\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
        std::ofstream(bundleDirectory() / "carAvatar.png", std::ios::binary).write(avatarPNG, sizeof avatarPNG - 1);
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

    int count(const std::string& line) const {
        int n = 0;
        for (const auto& each : lines) n += each == line ? 1 : 0;
        return n;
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
