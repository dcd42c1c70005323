#include "resources/FrameworkBundle.h"

#include "platform/foundation/Bundle.h"
#include "quil/core/PlatformNames.h"

#include <map>
#include <string>

namespace quil {

// Generated from resources/layouts at build time.
std::map<std::string, std::string> embeddedResourceFiles();

std::shared_ptr<Bundle> frameworkBundle() {
    static const std::shared_ptr<Bundle> bundle = Bundle::inMemory("QuilFrameWork", embeddedResourceFiles());
    return bundle;
}

}  // namespace quil
