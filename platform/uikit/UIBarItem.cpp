#include "platform/uikit/UIBarItem.h"

#include "platform/uikit/UIImage.h"
