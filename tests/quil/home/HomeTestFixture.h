#pragma once

// The shared fixture of the entry, catalogue and medical-categories screen tests: a sandbox
// server on a free loopback port as the SDK and asset server, a temporary main bundle and user
// defaults, captured log lines, and a window with a navigation controller to put screens in.

#include "quil/core/APIConstants.h"
#include "quil/ui/ImageShowing.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Console.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/UUID.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/net/HTTPSession.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UIWindow.h"
#include "platform/widgets/RemoteImageLoader.h"
#include "sandbox/server/SandboxServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace quil {

class HomeTestFixture : public ::testing::Test {
protected:
    void SetUp() override {
        directory_ = std::filesystem::temp_directory_path() / ("quil-home-test-" + UUID().uuidString());
        std::filesystem::create_directories(directory_ / "bundle" / "en.lproj");
        std::ofstream(directory_ / "bundle" / "en.lproj" / "Localizable.strings")
            << "\"Health.title\" = \"Medical\";\n";
        previousBundlePath_ = Bundle::mainBundlePath();
        Bundle::setMainBundlePath(directory_ / "bundle");
        previousDefaultsDirectory_ = UserDefaults::storageDirectory();
        UserDefaults::setStorageDirectory(directory_ / "defaults");

        server.start();
        APIConstants::setBaseURL(server.baseURL());
        previousImageBaseURL_ = ImageShowing::assetBaseURL();
        ImageShowing::setAssetBaseURL(server.assetBaseURL());
        previousSink_ = Console::setSink([this](std::string_view line) { lines.emplace_back(line); });
    }

    void TearDown() override {
        window.reset();
        HTTPSession::shared().cancelAll();
        drain();
        RemoteImageLoader::clearCache();
        Console::setSink(previousSink_);
        ImageShowing::setAssetBaseURL(previousImageBaseURL_);
        APIConstants::setBaseURL(APIConstants::defaultBaseURL);
        server.stop();
        UserDefaults::setStorageDirectory(previousDefaultsDirectory_);
        Bundle::setMainBundlePath(previousBundlePath_);
        std::error_code error;
        std::filesystem::remove_all(directory_, error);
    }

    // Runs the loop until every request and image load has ended (or was dropped), then lays out.
    void drain() {
        RunLoop::main().runUntil(
            [] { return HTTPSession::shared().tasksInFlight() == 0 && RemoteImageLoader::loadsInFlight() == 0; },
            std::chrono::seconds(20));
        if (window) window->layoutIfNeeded();
    }

    // `screen` as the root of a navigation controller in a visible window, its view loaded and laid
    // out; its request is sent but its reply not yet handled.
    std::shared_ptr<UINavigationController> show(const std::shared_ptr<UIViewController>& screen) {
        auto navigation = UINavigationController::make(screen);
        window = UIWindow::make();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
        return navigation;
    }

    // `screen` alone in a visible window, without a navigation controller.
    void showAlone(const std::shared_ptr<UIViewController>& screen) {
        window = UIWindow::make();
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
    }

    bool logged(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

    bool anyLineContains(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    // The requests the sandbox received for `path` (below the API base, with the leading "/").
    std::vector<sandbox::RecordedRequest> requestsTo(const std::string& path) const {
        std::vector<sandbox::RecordedRequest> found;
        for (const auto& request : server.requests())
            if (request.path == path) found.push_back(request);
        return found;
    }

    static sandbox::ScriptedReply reply(int status, std::string body) {
        sandbox::ScriptedReply scripted;
        scripted.status = status;
        scripted.body = std::move(body);
        return scripted;
    }

    sandbox::SandboxServer server;
    std::shared_ptr<UIWindow> window;
    std::vector<std::string> lines;

private:
    std::filesystem::path directory_;
    std::filesystem::path previousBundlePath_;
    std::filesystem::path previousDefaultsDirectory_;
    std::string previousImageBaseURL_;
    Console::Sink previousSink_;
};

}  // namespace quil
