#include "platform/uikit/UIApplication.h"

#include "platform/runtime/Runtime.h"
#include "platform/uikit/UIKitRuntime.h"

UIApplication& UIApplication::shared() {
    static UIApplication application;
    return application;
}

UIUserInterfaceLayoutDirection UIApplication::userInterfaceLayoutDirection() {
    UIKitRuntime::registerClasses();
    return Runtime::shared().send<UIUserInterfaceLayoutDirection, UIApplication*>(
        runtimeClassName, layoutDirectionSelector, this);
}
