/*
 * Sets up and tears down the demo's runtime. Start checks the resources folder, picks how library
 * console lines are routed, points defaults and bundle at the option paths, and uses a given
 * server or starts a local sandbox. It then sets the language and opens the home screen in a
 * navigation stack. settle and runFor drive the main run loop afterwards, laying out the window so
 * new cells can start image loads. Until start opens the entry screen, visibleScreen returns null.
 */
#include "demo/DemoHost.h"

#include "demo/DemoConsole.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Console.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/net/HTTPSession.h"
#include "platform/net/URL.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UIWindow.h"
#include "platform/widgets/RemoteImageLoader.h"
#include "quil/core/APIConstants.h"
#include "quil/core/localization/L102Language.h"
#include "quil/core/localization/L102Localizer.h"
#include "quil/home/home/HomeVC.h"
#include "quil/ui/ImageShowing.h"
#include "sandbox/server/SandboxServer.h"

#include <exception>
#include <filesystem>

#include <unistd.h>

namespace demo {

using namespace quil_platform;

namespace {

using Clock = std::chrono::steady_clock;

// Time for cancelled requests to deliver their completions when the demo ends.
constexpr std::chrono::milliseconds shutdownGrace{2000};

// Quiet only when the main run loop has nothing pending and no remote image load is in flight;
// settle and shutdown both wait on it.
bool isQuiet() { return RunLoop::main().isIdle() && RemoteImageLoader::loadsInFlight() == 0; }

}  // namespace

DemoHost::DemoHost(DemoOptions options) : options_(std::move(options)) {}

DemoHost::~DemoHost() {
    // Screens go first so their late completions find nothing to update; cancelled requests then
    // get up to shutdownGrace to deliver before the sandbox stops.
    if (window_) window_->setRootViewController(nullptr);
    navigation_.reset();
    window_.reset();
    HTTPSession::shared().cancelAll();
    RunLoop::main().runUntil(isQuiet, shutdownGrace);
    if (sandbox_) sandbox_->stop();
}

bool DemoHost::start(std::string& error) {
    std::error_code ignored;
    if (!std::filesystem::is_directory(options_.resourcesDirectory, ignored)) {
        error = "the main bundle folder " + options_.resourcesDirectory.string() + " does not exist";
        return false;
    }
    if (options_.quiet) {
        DemoConsole::silenceLibrary();
    } else {
        DemoConsole::setLibraryApart(isatty(STDOUT_FILENO) != 0);
    }
    UserDefaults::setStorageDirectory(options_.stateDirectory);
    Bundle::setMainBundlePath(options_.resourcesDirectory);
    // The server must be known before its base URLs are handed to the library's constants and
    // image showing.
    if (!startServer(error)) return false;
    quil::APIConstants::setBaseURL(baseURL_);
    if (!quil::ImageShowing::setAssetBaseURL(assetBaseURL_)) {
        error = "not an asset base URL: " + assetBaseURL_;
        return false;
    }
    quil::L102Language::setAppleLAnguageTo(options_.language);
    quil::L102Localizer::DoTheMagic();
    DemoConsole::show("quil-demo: SDK server " + baseURL_ + " | assets " + assetBaseURL_ + " | language " +
                      options_.language);
    DemoConsole::show("quil-demo: main bundle " + options_.resourcesDirectory.string() + " | user defaults in " +
                      options_.stateDirectory.string());
    openEntryScreen();
    return true;
}

bool DemoHost::startServer(std::string& error) {
    if (options_.serverURL) {
        baseURL_ = *options_.serverURL;
        const auto server = URL::parse(baseURL_);
        if (!server) {
            error = "not a URL: " + baseURL_;
            return false;
        }
        // Without an explicit assets URL, the asset base is derived from the parsed server URL.
        assetBaseURL_ = options_.assetsURL.value_or(DemoOptions::assetBaseURLFor(*server));
        return true;
    }
    sandbox_ = std::make_unique<sandbox::SandboxServer>();
    try {
        // Started with 0; the base URLs are read back from the sandbox afterwards.
        sandbox_->start(0);
    } catch (const std::exception& failure) {
        error = std::string("the sandbox did not start: ") + failure.what();
        sandbox_.reset();
        return false;
    }
    baseURL_ = sandbox_->baseURL();
    assetBaseURL_ = options_.assetsURL.value_or(sandbox_->assetBaseURL());
    return true;
}

// The previous stack, if any, is released: its late replies are dropped.
void DemoHost::openEntryScreen() {
    if (!window_) {
        window_ = UIWindow::make();
        window_->makeKeyAndVisible();
    }
    window_->setRootViewController(nullptr);
    navigation_ = UINavigationController::make(std::make_shared<quil::HomeVC>());
    window_->setRootViewController(navigation_);
}

bool DemoHost::settle() {
    // Each pass runs one loop step and lays out, then waits up to the remaining time. With a 2 s
    // wait and loads done after 300 ms, it returns true at about 300 ms; it returns false once the
    // deadline passes.
    const auto deadline = Clock::now() + options_.wait;
    while (true) {
        RunLoop::main().runOnce();
        if (window_) window_->layoutIfNeeded();  // cells built now may start image loads
        if (isQuiet()) return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        // False with time left: nothing queued could ever end the loads.
        if (!RunLoop::main().runUntil(isQuiet, left) && Clock::now() < deadline) return isQuiet();
    }
}

void DemoHost::runFor(std::chrono::milliseconds duration) {
    RunLoop::main().runFor(duration);
    if (window_) window_->layoutIfNeeded();
}

void DemoHost::setLanguage(const std::string& code) {
    quil::L102Language::setAppleLAnguageTo(code);
    openEntryScreen();
}

std::shared_ptr<UIViewController> DemoHost::visibleScreen() const {
    return navigation_ ? navigation_->visibleViewController() : nullptr;
}

}  // namespace demo
