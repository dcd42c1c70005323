/*
 * Parses the text as a link and, only when it parses, asks the shared application to open it; the
 * result says whether it parsed.
 */
#include "quil/ui/LinkOpening.h"

#include "platform/foundation/URLReference.h"
#include "platform/uikit/UIApplication.h"
#include "quil/core/PlatformNames.h"

namespace quil {

bool openLink(std::string_view text) {
    const auto link = URLReference::parse(text);
    if (!link) return false;
    UIApplication::shared().open(*link);
    return true;
}

}  // namespace quil
