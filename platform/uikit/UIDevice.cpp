#include "platform/uikit/UIDevice.h"

#include "platform/foundation/UUID.h"
#include "platform/foundation/UserDefaults.h"

namespace quil_platform {

UIDevice& UIDevice::current() {
    static UIDevice device(UserDefaults::standard());
    return device;
}

UIDevice::UIDevice(UserDefaults& defaults) : defaults_(defaults) {}

std::optional<std::string> UIDevice::identifierForVendor() {
    if (auto stored = defaults_.string(identifierForVendorKey)) {
        if (auto identifier = UUID::fromString(*stored)) return identifier->uuidString();
    }
    const auto identifier = UUID().uuidString();
    // The store writes its file on every change; should that fail, the value still lives in memory,
    // so the identifier stays the same for the rest of the run.
    defaults_.set(identifier, identifierForVendorKey);
    return identifier;
}

void UIDevice::resetIdentifierForVendor() {
    defaults_.removeObject(identifierForVendorKey);
}

}  // namespace quil_platform
