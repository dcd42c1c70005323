#include "platform/uikit/UIApplication.h"

#include "platform/runtime/Runtime.h"
#include "platform/uikit/UIKitRuntime.h"

namespace quil_platform {

UIApplication& UIApplication::shared() {
    static UIApplication application;
    return application;
}

UIUserInterfaceLayoutDirection UIApplication::userInterfaceLayoutDirection() {
    UIKitRuntime::registerClasses();
    return Runtime::shared().send<UIUserInterfaceLayoutDirection, UIApplication*>(
        runtimeClassName, layoutDirectionSelector, this);
}

}  // namespace quil_platform
