#pragma once

#include "quil/core/APIConstants.h"
#include "quil/ui/ImageShowing.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Console.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/UUID.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/net/HTTPSession.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/widgets/RemoteImageLoader.h"
#include "platform/uikit/UIViewController.h"
#include "platform/uikit/UIWindow.h"
#include "sandbox/server/SandboxServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace quil {

// A sandbox on a free loopback port as the SDK, a main bundle with English strings in a temporary
// directory, temporary user defaults, captured log lines, and a window showing a navigation
// controller with a plain root screen.
class ScreenFixture : public ::testing::Test {
protected:
    // One server for the suite: stopping one waits for the client's idle keep-alive connections.
    static void SetUpTestSuite() {
        serverInstance = std::make_unique<sandbox::SandboxServer>();
        serverInstance->start();
    }
    static void TearDownTestSuite() { serverInstance.reset(); }

    void SetUp() override {
        directory = std::filesystem::temp_directory_path() / ("quil-screens-" + UUID().uuidString());
        std::filesystem::create_directories(directory / "bundle" / "en.lproj");
        std::filesystem::create_directories(directory / "defaults");
        std::ofstream(directory / "bundle" / "en.lproj" / "Localizable.strings")
            << "\"cartegp\" = \"EGP\";\n\"cartMonth\" = \" months\";\n\"Pull.to.refresh\" = \"Pull to refresh\";\n";
        // The host's placeholder image for items whose image cannot be shown.
        std::filesystem::copy_file(std::filesystem::path(__FILE__).parent_path() /
                                       "../../../sandbox/data/assets/uploads/cart/kitchen.png",
                                   directory / "bundle" / "defualtAvatar.png");
        previousBundlePath = Bundle::mainBundlePath();
        previousDefaults = UserDefaults::storageDirectory();
        Bundle::setMainBundlePath(directory / "bundle");
        UserDefaults::setStorageDirectory(directory / "defaults");

        server.clearRequests();
        RemoteImageLoader::clearCache();
        APIConstants::setBaseURL(server.baseURL());
        previousAssetBaseURL = ImageShowing::assetBaseURL();
        ImageShowing::setAssetBaseURL(server.assetBaseURL());
        Console::setSink([this](std::string_view line) { lines.emplace_back(line); });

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
        HTTPSession::shared().cancelAll();
        drain();
        Console::setSink(nullptr);
        APIConstants::setBaseURL(APIConstants::defaultBaseURL);
        ImageShowing::setAssetBaseURL(previousAssetBaseURL);
        RemoteImageLoader::clearCache();

        Bundle::setMainBundlePath(previousBundlePath);
        UserDefaults::setStorageDirectory(previousDefaults);
        std::filesystem::remove_all(directory);
    }

    // Runs the loop until every request's and image load's completion has run (or been dropped).
    static void drain() {
        RunLoop::main().runUntil(
            [] { return HTTPSession::shared().tasksInFlight() == 0 && RemoteImageLoader::loadsInFlight() == 0; },
            std::chrono::seconds(20));
    }

    static bool runUntil(const std::function<bool()>& predicate) {
        return RunLoop::main().runUntil(predicate, std::chrono::seconds(20));
    }

    int count(const std::string& line) const {
        int n = 0;
        for (const auto& each : lines) n += each == line ? 1 : 0;
        return n;
    }

    std::vector<sandbox::RecordedRequest> requestsTo(const std::string& path) const {
        std::vector<sandbox::RecordedRequest> found;
        for (auto& request : server.requests())
            if (request.path == path) found.push_back(request);
        return found;
    }

    std::filesystem::path directory;
    std::filesystem::path previousBundlePath;
    std::filesystem::path previousDefaults;
    std::string previousAssetBaseURL;
    static inline std::unique_ptr<sandbox::SandboxServer> serverInstance;
    sandbox::SandboxServer& server = *serverInstance;
    std::vector<std::string> lines;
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
