#pragma once

#include <optional>
#include <string>

namespace quil_platform {

class UserDefaults;

// The device the application runs on.
class UIDevice {
public:
    // The key under which the vendor identifier is kept in the user defaults.
    static constexpr const char* identifierForVendorKey = "quil.platform.identifierForVendor";

    // The device, keeping its identifier in the standard user defaults.
    static UIDevice& current();
    // A device keeping its identifier in `defaults` (tests: a new store on the same file is the
    // same device after a restart).
    explicit UIDevice(UserDefaults& defaults);

    // A UUID in upper-case text (36 characters), made on first use and kept in the user defaults,
    // so it stays the same across launches. A stored value that is not a UUID is replaced.
    std::optional<std::string> identifierForVendor();
    // Forgets the identifier, so the next use makes a new one (tests; an uninstall on the device).
    void resetIdentifierForVendor();

    std::string systemName() const { return "iOS"; }
    std::string model() const { return "iPhone"; }

private:
    UserDefaults& defaults_;
};

}  // namespace quil_platform
