#pragma once

#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UIViewController.h"
#include "quil/core/PlatformNames.h"

#include <memory>

namespace quil {

// Pushes a new `Screen`, animated, on the navigation controller that `from` sits in; outside a
// navigation controller nothing happens and no screen is created.
template <typename Screen>
void pushNewScreen(UIViewController& from) {
    if (auto navigation = from.navigationController())
        navigation->pushViewController(std::make_shared<Screen>(), true);
}

}  // namespace quil
