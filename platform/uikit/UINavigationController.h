#pragma once

#include "platform/uikit/UIGestureRecognizer.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UIViewController.h"

#include <memory>
#include <vector>

namespace quil_platform {

// A stack of view controllers, the top one shown. The stack owns its controllers (they are its
// children); a popped controller is released at once unless the caller keeps the result.
//
// The navigation controller counts as on screen from the moment its view is loaded: loading its
// view shows the top controller (viewWillAppear, viewDidAppear), and from then on every push, pop
// and replacement runs the appearance callbacks, in the platform's order (push: incoming
// viewDidLoad, outgoing viewWillDisappear, incoming viewWillAppear, outgoing viewDidDisappear,
// incoming viewDidAppear; pops alike). Before its view is loaded the stack only changes and the
// pushed controllers' views stay unloaded. Animated transitions finish at once.
//
// The top controller's view is the navigation view's one content subview and fills its bounds;
// the navigation bar overlays the content (as the platform's translucent bar does), so hiding or
// showing the bar changes no frame. The bar is not a subview: its frame is in the navigation
// view's coordinates, below the status bar, and it lays out the top controller's item.
class UINavigationController : public UIViewController {
public:
    UINavigationController();
    // A navigation controller with `rootViewController` as its only controller.
    static std::shared_ptr<UINavigationController> make(const std::shared_ptr<UIViewController>& rootViewController);

    std::string ownerClassName() const override { return "UINavigationController"; }

    const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const { return children(); }
    std::shared_ptr<UIViewController> topViewController() const;
    // The controller presented over the navigation controller or its top controller, else the top.
    std::shared_ptr<UIViewController> visibleViewController() const;

    // Pushing a controller that is already on the stack, or a navigation controller, is a
    // programming error.
    void pushViewController(const std::shared_ptr<UIViewController>& viewController, bool animated);
    // The popped controller; nullptr when only the root is left.
    std::shared_ptr<UIViewController> popViewController(bool animated);
    // Pops everything above `viewController`, returning the popped controllers bottom first; empty
    // when it is not on the stack.
    std::vector<std::shared_ptr<UIViewController>> popToViewController(const std::shared_ptr<UIViewController>& viewController,
                                                                        bool animated);
    std::vector<std::shared_ptr<UIViewController>> popToRootViewController(bool animated);
    // Replaces the stack; a controller listed twice is a programming error.
    void setViewControllers(const std::vector<std::shared_ptr<UIViewController>>& viewControllers, bool animated);

    // The swipe from the leading edge that pops the top controller; enabled until a screen says not.
    const std::shared_ptr<UIGestureRecognizer>& interactivePopGestureRecognizer() const {
        return interactivePopGestureRecognizer_;
    }
    // A person swipes back from the leading edge: pops, animated, while the gesture is enabled and
    // a controller is above the root. The popped controller; nullptr when nothing was popped.
    std::shared_ptr<UIViewController> simulateInteractivePop();

    bool isNavigationBarHidden() const { return navigationBar_->isHidden(); }
    const std::shared_ptr<UINavigationBar>& navigationBar() const { return navigationBar_; }
    // Whether the bar shows a back item: a controller lies below the top one, whose item neither
    // hides the back button nor puts a left bar button item in its place.
    bool showsBackItem() const;
    // Where the bar puts the top controller's items, in the bar's coordinates.
    UINavigationBar::ItemFrames navigationBarItemFrames() const;
    void setNavigationBarHidden(bool hidden, bool animated);

    // Shows the top controller; subclasses call it first.
    void viewDidLoad() override;

protected:
    void loadView() override;
    std::vector<std::shared_ptr<UIViewController>> childrenForAppearance() const override;

private:
    // Replaces the top: `outgoing` leaves and `incoming` shows, with the appearance callbacks when
    // the view is loaded.
    void transition(const std::shared_ptr<UIViewController>& outgoing, const std::shared_ptr<UIViewController>& incoming,
                    bool animated);
    void showContent(const std::shared_ptr<UIViewController>& controller);
    void requirePushable(const std::shared_ptr<UIViewController>& viewController) const;

    std::shared_ptr<UIGestureRecognizer> interactivePopGestureRecognizer_ =
        std::make_shared<UIGestureRecognizer>();
    std::shared_ptr<UINavigationBar> navigationBar_;
};

}  // namespace quil_platform
