#pragma once

#include "demo/DemoOptions.h"

#include <chrono>
#include <memory>
#include <string>

namespace quil_platform {
class UINavigationController;
class UIViewController;
class UIWindow;
}  // namespace quil_platform

namespace sandbox {
class SandboxServer;
}

namespace demo {

using namespace quil_platform;

// The host application around the library: it keeps its user defaults in the demo's state
// folder, names the demo's main bundle, starts the sandbox in-process (unless a server was given),
// points the library at it, stores the language, installs the language redirection once, and
// shows HomeVC inside a navigation controller in a window.
class DemoHost {
public:
    explicit DemoHost(DemoOptions options);
    ~DemoHost();
    DemoHost(const DemoHost&) = delete;
    DemoHost& operator=(const DemoHost&) = delete;

    // False, with the reason in `error`, when the sandbox cannot start or the bundle is missing.
    bool start(std::string& error);

    // Runs the main loop until nothing is queued and no request or image load is in flight, for
    // at most the configured wait; false when the wait ran out first.
    bool settle();
    // Runs the loop for `duration`, then settles the layout.
    void runFor(std::chrono::milliseconds duration);

    // Stores the interface language and, as a host does after a language change, builds its
    // navigation stack anew from the entry screen, so every text and frame follows the language.
    void setLanguage(const std::string& code);

    const std::shared_ptr<UIWindow>& window() const { return window_; }
    const std::shared_ptr<UINavigationController>& navigationController() const { return navigation_; }
    // The screen a person sees: what is presented over the navigation controller, else its top.
    std::shared_ptr<UIViewController> visibleScreen() const;

private:
    bool startServer(std::string& error);
    void openEntryScreen();

    DemoOptions options_;
    std::unique_ptr<sandbox::SandboxServer> sandbox_;
    std::shared_ptr<UIWindow> window_;
    std::shared_ptr<UINavigationController> navigation_;
    std::string baseURL_;
    std::string assetBaseURL_;
};

}  // namespace demo
