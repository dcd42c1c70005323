#pragma once

// The base of the screen test fixtures: the host around the library as an application sets it up.
// `setUpHost` makes a main bundle with English strings and a user-defaults folder in a fresh
// temporary directory, points the library's SDK and asset base URLs at a sandbox server and
// captures the log lines; `tearDownHost` cancels what is in flight, lets every completion run and
// puts everything back. Header-only: include it by path.

#include "quil/core/APIConstants.h"
#include "quil/ui/ImageShowing.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Console.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/UUID.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/net/HTTPSession.h"
#include "platform/widgets/RemoteImageLoader.h"
#include "sandbox/server/SandboxServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// Platform names the tests write but the library does not (see quil/core/PlatformNames.h).
namespace quil_platform {
enum class UITableViewScrollPosition;
}  // namespace quil_platform

namespace quil {

using quil_platform::RemoteImageLoader;
using quil_platform::UITableViewScrollPosition;

class ScreenTestHost : public ::testing::Test {
protected:
    // `directoryPrefix` starts the temporary directory's name; `englishStrings` is the text of the
    // bundle's en.lproj/Localizable.strings. `server` must be running and outlive the test.
    void setUpHost(const std::string& directoryPrefix, const std::string& englishStrings,
                   const sandbox::SandboxServer& server) {
        directory_ = std::filesystem::temp_directory_path() / (directoryPrefix + UUID().uuidString());
        std::filesystem::create_directories(bundleDirectory() / "en.lproj");
        std::filesystem::create_directories(directory_ / "defaults");
        std::ofstream(bundleDirectory() / "en.lproj" / "Localizable.strings") << englishStrings;
        previousBundlePath_ = Bundle::mainBundlePath();
        Bundle::setMainBundlePath(bundleDirectory());
        previousDefaultsDirectory_ = UserDefaults::storageDirectory();
        UserDefaults::setStorageDirectory(directory_ / "defaults");

        server_ = &server;
        APIConstants::setBaseURL(server.baseURL());
        previousAssetBaseURL_ = ImageShowing::assetBaseURL();
        ImageShowing::setAssetBaseURL(server.assetBaseURL());
        previousSink_ = Console::setSink([this](std::string_view line) { lines.emplace_back(line); });
    }

    // Release the screens first: their requests are cancelled here and their completions run.
    void tearDownHost() {
        HTTPSession::shared().cancelAll();
        drainRequestsAndImages();
        RemoteImageLoader::clearCache();
        Console::setSink(previousSink_);
        ImageShowing::setAssetBaseURL(previousAssetBaseURL_);
        APIConstants::setBaseURL(APIConstants::defaultBaseURL);
        UserDefaults::setStorageDirectory(previousDefaultsDirectory_);
        Bundle::setMainBundlePath(previousBundlePath_);
        std::error_code error;
        std::filesystem::remove_all(directory_, error);
    }

    // Runs the loop until every request's and image load's completion has run (or been dropped).
    static void drainRequestsAndImages() {
        RunLoop::main().runUntil(
            [] { return HTTPSession::shared().tasksInFlight() == 0 && RemoteImageLoader::loadsInFlight() == 0; },
            std::chrono::seconds(20));
    }

    // The requests the sandbox received for `path` (below the API base, with the leading "/").
    std::vector<sandbox::RecordedRequest> requestsTo(const std::string& path) const {
        std::vector<sandbox::RecordedRequest> found;
        for (const auto& request : server_->requests())
            if (request.path == path) found.push_back(request);
        return found;
    }

    std::filesystem::path bundleDirectory() const { return directory_ / "bundle"; }

    std::vector<std::string> lines;

private:
    const sandbox::SandboxServer* server_ = nullptr;
    std::filesystem::path directory_;
    std::filesystem::path previousBundlePath_;
    std::filesystem::path previousDefaultsDirectory_;
    std::string previousAssetBaseURL_;
    Console::Sink previousSink_;
};

}  // namespace quil
