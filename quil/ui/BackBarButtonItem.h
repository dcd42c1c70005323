#pragma once

#include "platform/uikit/UIBarButtonItem.h"
#include "quil/core/PlatformNames.h"

#include <memory>

namespace quil {

// The back button that `addBack` puts on a screen: tapping it runs `backPress` on that screen.
// The item keeps the small target that reaches the screen; the screen is held weakly, so the
// screen, its navigation item and this button form no cycle.
class BackBarButtonItem : public UIBarButtonItem {
public:
    static constexpr const char* backPressAction = "backPressWithSender:";

    BackBarButtonItem(std::shared_ptr<UIImage> image, const std::shared_ptr<UIViewController>& viewController);

    std::shared_ptr<UIViewController> viewController() const;

private:
    BackBarButtonItem(std::shared_ptr<UIImage> image, std::shared_ptr<ActionTarget> forwarder);

    std::shared_ptr<ActionTarget> forwarder_;
};

}  // namespace quil
