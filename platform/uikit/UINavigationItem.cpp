#include "platform/uikit/UINavigationItem.h"

#include "platform/uikit/UIBarButtonItem.h"
