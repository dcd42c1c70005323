/*
 * Provides the one application object, created on first use, whose layout direction is answered by
 * a message sent through the object runtime, and whose open records each link and schedules its
 * completion on the main run loop.
 */
#include "platform/uikit/UIApplication.h"

#include "platform/foundation/RunLoop.h"
#include "platform/runtime/Runtime.h"
#include "platform/uikit/UIKitRuntime.h"

namespace quil_platform {

UIApplication& UIApplication::shared() {
    static UIApplication application;
    return application;
}

UIUserInterfaceLayoutDirection UIApplication::userInterfaceLayoutDirection() {
    UIKitRuntime::registerClasses();
    // Asked for every cell shown: the names are made once, not at every call.
    static const std::string cls = runtimeClassName;
    static const std::string selector = layoutDirectionSelector;
    return Runtime::shared().send<UIUserInterfaceLayoutDirection, UIApplication*>(cls, selector, this);
}

void UIApplication::open(const URLReference& url, OpenExternalURLOptions options,
                         std::function<void(bool)> completionHandler) {
    openedURLs_.push_back(OpenedURL{url, std::move(options)});
    // The completion is posted rather than called, so it runs after open has returned and always
    // receives true.
    if (completionHandler) RunLoop::main().post([completion = std::move(completionHandler)] { completion(true); });
}

}  // namespace quil_platform
