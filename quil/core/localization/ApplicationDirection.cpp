/*
 * Queries the shared application's layout direction on each call, through a different accessor for
 * each of the two functions.
 */
#include "quil/core/localization/ApplicationDirection.h"

#include "platform/uikit/UIApplication.h"
#include "quil/core/PlatformNames.h"

namespace quil {

bool applicationIsRTL() {
    return UIApplication::shared().isRightToLeft();
}

bool applicationIsLTR() {
    return UIApplication::shared().userInterfaceLayoutDirection() == UIUserInterfaceLayoutDirection::leftToRight;
}

}  // namespace quil
