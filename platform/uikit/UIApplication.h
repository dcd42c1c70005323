#pragma once

#include "platform/foundation/URLReference.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace quil_platform {

enum class UIUserInterfaceLayoutDirection { leftToRight, rightToLeft };

// The running application. Its layout direction is answered through the object runtime, selector
// "userInterfaceLayoutDirection" of class "UIApplication" (implementation type
// `LayoutDirectionMethod`, receiver first), so exchanging that method changes the direction every
// caller sees. The original implementation answers the system's direction.
class UIApplication {
public:
    using LayoutDirectionMethod = std::function<UIUserInterfaceLayoutDirection(UIApplication*)>;
    static constexpr const char* runtimeClassName = "UIApplication";
    static constexpr const char* layoutDirectionSelector = "userInterfaceLayoutDirection";

    static UIApplication& shared();

    UIUserInterfaceLayoutDirection userInterfaceLayoutDirection();
    bool isRightToLeft() { return userInterfaceLayoutDirection() == UIUserInterfaceLayoutDirection::rightToLeft; }

    // The direction of the system's own language: left to right unless set (for tests).
    UIUserInterfaceLayoutDirection systemLayoutDirection() const { return systemDirection_; }
    void setSystemLayoutDirection(UIUserInterfaceLayoutDirection direction) { systemDirection_ = direction; }

    // Options of `open`, by key; the screens pass none.
    using OpenExternalURLOptions = std::map<std::string, std::string>;
    struct OpenedURL {
        URLReference url;
        OpenExternalURLOptions options;
    };

    // Hands a link to the system. Headless, nothing opens: the link is recorded, in order, for the
    // host to show and tests to read; the completion, when given, runs later on the main run loop
    // with true.
    void open(const URLReference& url, OpenExternalURLOptions options = {},
              std::function<void(bool)> completionHandler = nullptr);
    const std::vector<OpenedURL>& openedURLs() const { return openedURLs_; }
    void clearOpenedURLs() { openedURLs_.clear(); }

    UIApplication(const UIApplication&) = delete;
    UIApplication& operator=(const UIApplication&) = delete;

private:
    UIApplication() = default;

    UIUserInterfaceLayoutDirection systemDirection_ = UIUserInterfaceLayoutDirection::leftToRight;
    std::vector<OpenedURL> openedURLs_;
};

}  // namespace quil_platform
