#pragma once

#include "platform/uikit/NibOwner.h"
#include "platform/uikit/UIModalPresentationStyle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil_platform {

class Bundle;
class UINavigationController;
class UINavigationItem;
class UIView;

// A screen: it owns a root view loaded lazily from its layout file, its child view controllers and
// the controller it presents. View controllers are shared objects: create them with
// std::make_shared (or a subclass's `make`), since loading the view hands out weak references to
// the controller.
//
// Appearance: a controller runs viewWillAppear/viewDidAppear and viewWillDisappear/
// viewDidDisappear through begin/endAppearanceTransition, at most once per change (a controller
// that has appeared does not appear again), and forwards them to its children (a navigation
// controller only to its top controller). Windows, navigation controllers and presentations drive
// them.
class UIViewController : public std::enable_shared_from_this<UIViewController>, public NibOwner {
public:
    // `nibName` names the layout file loaded from `bundle` when the view is first needed; an empty
    // name gives a plain UIView of the screen's size.
    explicit UIViewController(std::string nibName = "", std::shared_ptr<Bundle> bundle = nullptr);
    ~UIViewController() override;
    UIViewController(const UIViewController&) = delete;
    UIViewController& operator=(const UIViewController&) = delete;

    // Screens stop with this when made from an archive, which they do not support.
    [[noreturn]] static void fatalInitCoder();

    std::string ownerClassName() const override { return "UIViewController"; }
    std::shared_ptr<NibOwner> sharedOwner() override { return shared_from_this(); }

    const std::string& nibName() const { return nibName_; }
    const std::shared_ptr<Bundle>& nibBundle() const { return nibBundle_; }

    // The root view, loaded on first access exactly once; then viewDidLoad runs.
    const std::shared_ptr<UIView>& view();
    bool isViewLoaded() const { return view_ != nullptr; }
    std::shared_ptr<UIView> viewIfLoaded() const { return view_; }
    void loadViewIfNeeded() { view(); }

    // Lifecycle callbacks; subclasses call the base first.
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool /*animated*/) {}
    virtual void viewDidAppear(bool /*animated*/) {}
    virtual void viewWillDisappear(bool /*animated*/) {}
    virtual void viewDidDisappear(bool /*animated*/) {}

    // Appearance transitions (see the class comment).
    void beginAppearanceTransition(bool isAppearing, bool animated);
    void endAppearanceTransition();
    // True from viewWillAppear until viewWillDisappear.
    bool isAppearingOrAppeared() const;

    // The title, also the navigation item's title.
    const std::optional<std::string>& title() const { return title_; }
    void setTitle(std::optional<std::string> title);
    // Created on first use.
    const std::shared_ptr<UINavigationItem>& navigationItem();

    UIModalPresentationStyle modalPresentationStyle() const { return modalPresentationStyle_; }
    void setModalPresentationStyle(UIModalPresentationStyle style) { modalPresentationStyle_ = style; }

    // Containment. The parent holds its children; a child holds its parent weakly.
    std::shared_ptr<UIViewController> parent() const { return parent_.lock(); }
    const std::vector<std::shared_ptr<UIViewController>>& children() const { return children_; }
    // Adds `child` (taking it from a former parent) and calls child->willMove(this); the caller
    // calls child->didMove(this) once the child's view is in place.
    void addChild(const std::shared_ptr<UIViewController>& child);
    // Leaves the parent and calls didMove(nullptr); the caller calls willMove(nullptr) first.
    void removeFromParent();
    virtual void willMove(const std::shared_ptr<UIViewController>& /*parent*/) {}
    virtual void didMove(const std::shared_ptr<UIViewController>& /*parent*/) {}
    // The nearest navigation controller among the parents.
    std::shared_ptr<UINavigationController> navigationController() const;

    // Presentation. The presenter holds the presented controller until it is dismissed. Animated
    // transitions finish at once and the completion runs before the call returns.
    void present(const std::shared_ptr<UIViewController>& viewController, bool animated,
                 const std::function<void()>& completion = nullptr);
    // Dismisses what this controller presents, or, when it presents nothing, dismisses it from its
    // presenter. The completion runs only when something was dismissed.
    void dismiss(bool animated, const std::function<void()>& completion = nullptr);
    // What this controller, or the nearest parent that presents something, presents.
    std::shared_ptr<UIViewController> presentedViewController() const;
    // The presenter of this controller or of the nearest parent that was presented.
    std::shared_ptr<UIViewController> presentingViewController() const;

protected:
    // Creates the root view: the layout file, or a plain view. Overrides set it with setView.
    virtual void loadView();
    void setView(std::shared_ptr<UIView> view);
    // The children that take part in this controller's appearance transitions.
    virtual std::vector<std::shared_ptr<UIViewController>> childrenForAppearance() const { return children_; }
    // True once the controller has appeared and then disappeared (or is disappearing).
    bool hasLeftScreen() const { return appearedBefore_ && !isAppearingOrAppeared(); }
    // Puts the children in `order`, which must list exactly the current children.
    void setChildrenOrder(std::vector<std::shared_ptr<UIViewController>> order);

private:
    enum class Appearance { disappeared, appearing, appeared, disappearing };

    std::shared_ptr<UIViewController> requireShared(const char* operation);
    void dismissPresented(bool animated, const std::function<void()>& completion);
    void showPresentedView(const std::shared_ptr<UIViewController>& presented);

    std::string nibName_;
    std::shared_ptr<Bundle> nibBundle_;
    std::shared_ptr<UIView> view_;
    std::weak_ptr<UIView> viewOutlet_;
    std::optional<std::string> title_;
    std::shared_ptr<UINavigationItem> navigationItem_;
    UIModalPresentationStyle modalPresentationStyle_ = UIModalPresentationStyle::automatic;
    std::weak_ptr<UIViewController> parent_;
    std::vector<std::shared_ptr<UIViewController>> children_;
    std::shared_ptr<UIViewController> presented_;
    std::weak_ptr<UIViewController> presenting_;
    Appearance appearance_ = Appearance::disappeared;
    bool appearanceAnimated_ = false;
    bool loadingView_ = false;
    bool presenterHidden_ = false;
    bool appearedBefore_ = false;  // presenting this controller made the presenter disappear
};

}  // namespace quil_platform
