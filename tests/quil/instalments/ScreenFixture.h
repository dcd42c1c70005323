#pragma once

#include "tests/support/NavigationScreenFixture.h"

#include "sandbox/server/SandboxServer.h"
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

// A sandbox on a free loopback port as the SDK, a main bundle with English strings in a temporary
// directory, temporary user defaults, captured log lines, and a window showing a navigation
// controller with a plain root screen.
class ScreenFixture : public NavigationScreenFixture {
protected:
    void SetUp() override {
        RemoteImageLoader::clearCache();
        setUpScreens("quil-screens-",
                     "\"cartegp\" = \"EGP\";\n\"cartMonth\" = \" months\";\n\"Pull.to.refresh\" = \"Pull to refresh\";\n");
        // The host's placeholder image for items whose image cannot be shown.
        std::filesystem::copy_file(std::filesystem::path(sandbox::SandboxServer::defaultDataDirectory()) / "assets/uploads/cart/kitchen.png",
                                   bundleDirectory() / "defualtAvatar.png");
    }

    static void drain() { drainRequestsAndImages(); }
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
