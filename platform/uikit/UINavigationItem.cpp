#include "platform/uikit/UINavigationItem.h"

#include "platform/uikit/UIBarButtonItem.h"

namespace quil_platform {


}  // namespace quil_platform
