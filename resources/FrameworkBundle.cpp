/*
 * Wraps the compiled-in layout files in an in-memory platform bundle, built once on first call and
 * shared by every later caller.
 */
#include "resources/FrameworkBundle.h"

#include "platform/foundation/Bundle.h"

#include <map>
#include <string>

namespace quil {

// Generated from resources/layouts at build time.
std::map<std::string, std::string> embeddedResourceFiles();

std::shared_ptr<quil_platform::Bundle> frameworkBundle() {
    // A function-local static is initialized exactly once, even when first calls race, so every
    // caller gets the same pointer.
    static const std::shared_ptr<quil_platform::Bundle> bundle =
        quil_platform::Bundle::inMemory("QuilFrameWork", embeddedResourceFiles());
    return bundle;
}

}  // namespace quil
