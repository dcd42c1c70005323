#pragma once

#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIView.h"

#include <memory>

namespace quil_platform {

class UIViewController;

// The root of a view hierarchy: it holds the root view controller, whose view fills it, and runs
// the layout pass over its views after every batch of tasks of the main run loop (and on demand
// through layoutIfNeeded); layout asked for during that pass is done before the batch ends. Windows are shared objects: create them with `make` or std::make_shared.
class UIWindow : public UIView {
public:
    // A window of the main screen's size (375 x 812 unless changed).
    UIWindow();
    explicit UIWindow(CGRect frame);
    ~UIWindow() override;
    static std::shared_ptr<UIWindow> make();
    static std::shared_ptr<UIWindow> make(CGRect frame);

    std::string className() const override { return "UIWindow"; }
    bool isWindow() const override { return true; }

    // The window owns its root view controller. While the window is visible, a new root appears
    // and the former one disappears.
    const std::shared_ptr<UIViewController>& rootViewController() const { return rootViewController_; }
    void setRootViewController(std::shared_ptr<UIViewController> controller);

    // Shows the window and makes it the key window: the root controller's view is put in place
    // and the root controller appears.
    void makeKeyAndVisible();
    bool isKeyWindow() const;
    bool isVisible() const { return visible_; }
    // The window last made key, while it exists.
    static std::shared_ptr<UIWindow> keyWindow();

    // Fits the views of the root controller and of presented controllers to the window.
    void layoutSubviews() override;

private:
    void installRootView();

    std::shared_ptr<UIViewController> rootViewController_;
    RunLoop::ObserverId layoutObserver_ = 0;
    bool visible_ = false;
};

}  // namespace quil_platform
