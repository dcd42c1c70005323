/*
 * Builds the back button from a private forwarder that holds the screen weakly and runs
 * `backPress` on it when the button's action fires. The item keeps the forwarder in `forwarder_`,
 * and `viewController()` gets the screen back from it. The public constructor is the only caller
 * shown of the private one, and it always passes a `BackPressForwarder`, which the cast in
 * `viewController()` relies on.
 */
#include "quil/ui/BackBarButtonItem.h"

#include "platform/uikit/ActionTarget.h"
#include "platform/uikit/UIViewController.h"
#include "quil/ui/ViewControllerNavigation.h"

namespace quil {

namespace {

// Sends the back press to the screen while it lives.
class BackPressForwarder : public ActionTarget {
public:
    explicit BackPressForwarder(std::weak_ptr<UIViewController> viewController)
        : viewController(std::move(viewController)) {
        // The handler ignores the sender. Once the screen is gone, a press does nothing.
        declareAction(BackBarButtonItem::backPressAction, [this](const std::shared_ptr<UIView>&) {
            if (auto target = this->viewController.lock()) backPress(*target);
        });
    }

    std::weak_ptr<UIViewController> viewController;
};

}  // namespace

BackBarButtonItem::BackBarButtonItem(std::shared_ptr<UIImage> image,
                                     const std::shared_ptr<UIViewController>& viewController)
    : BackBarButtonItem(std::move(image), std::make_shared<BackPressForwarder>(viewController)) {}

// `forwarder_` keeps the forwarder alive for as long as the item lives, whatever the base class
// holds.
BackBarButtonItem::BackBarButtonItem(std::shared_ptr<UIImage> image, std::shared_ptr<ActionTarget> forwarder)
    : UIBarButtonItem(std::move(image), UIBarButtonItemStyle::plain, forwarder, backPressAction),
      forwarder_(std::move(forwarder)) {}

std::shared_ptr<UIViewController> BackBarButtonItem::viewController() const {
    return static_cast<const BackPressForwarder&>(*forwarder_).viewController.lock();
}

}  // namespace quil
