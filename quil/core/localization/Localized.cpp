#include "quil/core/localization/Localized.h"

#include "platform/foundation/Bundle.h"
#include "quil/core/PlatformNames.h"
#include "quil/core/localization/XIBLocalization.h"

#include <optional>

namespace quil {

namespace {
// Layout files may name the localisation keys from the start, like attributes the platform
// knows; this file is linked wherever a text is localised.
const bool nibKeysRegistered = (XIBLocalization::registerRuntimeSetters(), true);
}  // namespace

std::string localized(const std::string& key) {
    return Bundle::main()->localizedString(key, std::string(), std::nullopt);
}

}  // namespace quil
