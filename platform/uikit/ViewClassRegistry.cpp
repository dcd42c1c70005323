#include "platform/uikit/ViewClassRegistry.h"

#include "platform/uikit/PlatformViewClasses.h"
#include "platform/uikit/UIView.h"

namespace quil_platform {

ViewClassRegistry& ViewClassRegistry::shared() {
    static ViewClassRegistry registry;
    static std::once_flag platformClassesAdded;
    // The platform classes register through this function themselves; on the registering thread
    // those calls return the registry at once.
    static thread_local bool registering = false;
    if (!registering) {
        registering = true;
        std::call_once(platformClassesAdded, [] { PlatformViewClasses::registerAll(); });
        registering = false;
    }
    return registry;
}

void ViewClassRegistry::add(const std::string& className, Factory factory) {
    std::lock_guard lock(mutex_);
    factories_[className] = std::move(factory);
}

bool ViewClassRegistry::contains(const std::string& className) const {
    std::lock_guard lock(mutex_);
    return factories_.count(className) != 0;
}

std::shared_ptr<UIView> ViewClassRegistry::make(const std::string& className) const {
    Factory factory;
    {
        std::lock_guard lock(mutex_);
        auto it = factories_.find(className);
        if (it == factories_.end()) return nullptr;
        factory = it->second;  // the factory may register further classes
    }
    return factory ? factory() : nullptr;
}

}  // namespace quil_platform
