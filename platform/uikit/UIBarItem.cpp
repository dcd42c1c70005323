#include "platform/uikit/UIBarItem.h"

#include "platform/uikit/UIImage.h"

namespace quil_platform {


}  // namespace quil_platform
