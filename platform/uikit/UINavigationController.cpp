/*
 * Runs the navigation stack as this controller's children list, and shows the top child's view as
 * the container's content subview. Every stack change goes through transition, which does nothing
 * until the navigation view is loaded and otherwise wraps showContent in the appearance callbacks.
 * The containment calls are ordered around it: willMove before, then removeFromParent or didMove
 * after. The bar's frame takes the screen width at construction time, and the bar lays out the top
 * controller's item.
 */
#include "platform/uikit/UINavigationController.h"

#include "platform/uikit/ProgrammingError.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIScreen.h"

#include <algorithm>
#include <set>

namespace quil_platform {

namespace {
// The navigation controller's own view: its content subview always fills it.
class NavigationContainerView : public UIView {
public:
    using UIView::UIView;
    std::string className() const override { return "UILayoutContainerView"; }
    void layoutSubviews() override {
        // Every subview, not only the content view, is stretched to the bounds on each layout
        // pass.
        for (const auto& subview : subviews()) subview->setFrame(bounds());
    }
};

bool contains(const std::vector<std::shared_ptr<UIViewController>>& list, const std::shared_ptr<UIViewController>& vc) {
    return std::find(list.begin(), list.end(), vc) != list.end();
}
}  // namespace

UINavigationController::UINavigationController()
    : navigationBar_(std::make_shared<UINavigationBar>(CGRect(0, UINavigationBar::statusBarHeight,
                                                              UIScreen::main().bounds().width(), UINavigationBar::height))) {}

std::shared_ptr<UINavigationController> UINavigationController::make(
    const std::shared_ptr<UIViewController>& rootViewController) {
    auto navigation = std::make_shared<UINavigationController>();
    // A null root gives an empty stack rather than a programming error.
    if (rootViewController) navigation->pushViewController(rootViewController, false);
    return navigation;
}

void UINavigationController::loadView() {
    setView(std::make_shared<NavigationContainerView>(UIScreen::main().bounds()));
}

void UINavigationController::viewDidLoad() {
    UIViewController::viewDidLoad();
    // The stack may have been filled before the view loaded. This shows its top with no outgoing
    // controller, so only the incoming controller's appearance callbacks run.
    transition(nullptr, topViewController(), false);
}

std::vector<std::shared_ptr<UIViewController>> UINavigationController::childrenForAppearance() const {
    // Returns just the top, so controllers lower in the stack get no forwarded appearance calls.
    if (auto top = topViewController()) return {top};
    return {};
}

std::shared_ptr<UIViewController> UINavigationController::topViewController() const {
    return children().empty() ? nullptr : children().back();
}

std::shared_ptr<UIViewController> UINavigationController::visibleViewController() const {
    auto top = topViewController();
    // With an empty stack, this is whatever is presented over the navigation controller itself,
    // possibly nullptr.
    if (!top) return presentedViewController();
    if (auto presented = top->presentedViewController()) return presented;
    return top;
}

void UINavigationController::requirePushable(const std::shared_ptr<UIViewController>& viewController) const {
    if (!viewController) programmingError("UINavigationController: pushing no view controller");
    if (viewController.get() == this || std::dynamic_pointer_cast<UINavigationController>(viewController))
        programmingError("UINavigationController: pushing a navigation controller is not supported");
    if (contains(children(), viewController))
        programmingError("UINavigationController: pushing " + viewController->ownerClassName() +
              ", which is already on the stack, is not supported");
}

void UINavigationController::pushViewController(const std::shared_ptr<UIViewController>& viewController,
                                                 bool animated) {
    requirePushable(viewController);
    // shared_from_this requires this controller to already be owned by a shared_ptr; the result is
    // handed to didMove.
    auto self = std::static_pointer_cast<UINavigationController>(shared_from_this());
    auto outgoing = topViewController();
    // addChild runs before transition so that the pushed controller is already the top when
    // showContent runs; didMove comes only after the transition.
    addChild(viewController);
    transition(outgoing, viewController, animated);
    viewController->didMove(self);
}

std::shared_ptr<UIViewController> UINavigationController::simulateInteractivePop() {
    if (!interactivePopGestureRecognizer_->isEnabled()) return nullptr;
    return popViewController(true);
}

std::shared_ptr<UIViewController> UINavigationController::popViewController(bool animated) {
    // The root is never popped, so an empty or single-controller stack gives nullptr.
    if (children().size() < 2) return nullptr;
    auto outgoing = topViewController();
    auto incoming = children()[children().size() - 2];
    // willMove comes before the transition and removeFromParent after it, so the outgoing
    // controller is still a child, and still held, while its disappearance callbacks run.
    outgoing->willMove(nullptr);
    transition(outgoing, incoming, animated);
    outgoing->removeFromParent();
    return outgoing;
}

std::vector<std::shared_ptr<UIViewController>> UINavigationController::popToViewController(
    const std::shared_ptr<UIViewController>& viewController, bool animated) {
    const auto& stack = children();
    auto position = std::find(stack.begin(), stack.end(), viewController);
    if (!viewController || position == stack.end()) return {};
    std::vector<std::shared_ptr<UIViewController>> popped(position + 1, stack.end());
    // The controller is already the top, so nothing lies above it and no callbacks run.
    if (popped.empty()) return {};
    auto outgoing = topViewController();
    // For the stack A B C D popped to B, popped is C D, bottom first. Only D, the old top, gets
    // disappearance callbacks, but C and D both leave the children.
    for (const auto& controller : popped) controller->willMove(nullptr);
    transition(outgoing, viewController, animated);
    for (const auto& controller : popped) controller->removeFromParent();
    return popped;
}

std::vector<std::shared_ptr<UIViewController>> UINavigationController::popToRootViewController(bool animated) {
    if (children().empty()) return {};
    return popToViewController(children().front(), animated);
}

void UINavigationController::setViewControllers(const std::vector<std::shared_ptr<UIViewController>>& viewControllers,
                                                bool animated) {
    std::set<UIViewController*> listed;
    for (const auto& controller : viewControllers) {
        // The whole list is checked before the stack is touched.
        if (!controller || controller.get() == this || std::dynamic_pointer_cast<UINavigationController>(controller))
            programmingError("UINavigationController: the stack may hold only view controllers other than navigation controllers");
        if (!listed.insert(controller.get()).second)
            programmingError("UINavigationController: " + controller->ownerClassName() + " is listed twice in the stack");
    }
    auto self = std::static_pointer_cast<UINavigationController>(shared_from_this());
    auto outgoing = topViewController();
    // An empty list makes incoming null: the old top disappears and the container is left with no
    // content.
    auto incoming = viewControllers.empty() ? nullptr : viewControllers.back();

    std::vector<std::shared_ptr<UIViewController>> removed;
    std::vector<std::shared_ptr<UIViewController>> added;
    // Both lists are computed against the old children, before addChild changes them.
    for (const auto& controller : children())
        if (!contains(viewControllers, controller)) removed.push_back(controller);
    for (const auto& controller : viewControllers)
        if (!contains(children(), controller)) added.push_back(controller);

    for (const auto& controller : removed) controller->willMove(nullptr);
    for (const auto& controller : added) addChild(controller);
    // The leaving controllers stay below the new stack until the transition is over.
    auto order = removed;
    order.insert(order.end(), viewControllers.begin(), viewControllers.end());
    // For old A B C and new B D: removed is A C, added is D, and the order becomes A C B D. D is
    // therefore the top during transition, while A and C stay children until removeFromParent.
    setChildrenOrder(std::move(order));
    transition(outgoing, incoming, animated);
    for (const auto& controller : removed) controller->removeFromParent();
    // Only newly added controllers get didMove, and only after the leaving ones are gone.
    for (const auto& controller : added) controller->didMove(self);
}

// The animated flag is ignored, and the bar hides at once.
void UINavigationController::setNavigationBarHidden(bool hidden, bool /*animated*/) { navigationBar_->setHidden(hidden); }

bool UINavigationController::showsBackItem() const {
    const auto top = topViewController();
    if (!top || children().size() < 2) return false;
    const auto& item = top->navigationItem();
    return !item->hidesBackButton() && !item->leftBarButtonItem();
}

UINavigationBar::ItemFrames UINavigationController::navigationBarItemFrames() const {
    const auto top = topViewController();
    // An empty stack lays out a blank item, which gives no leading or trailing frame, only the
    // title.
    if (!top) return navigationBar_->itemFrames(UINavigationItem(), false);
    return navigationBar_->itemFrames(*top->navigationItem(), showsBackItem());
}

void UINavigationController::transition(const std::shared_ptr<UIViewController>& outgoing,
                                        const std::shared_ptr<UIViewController>& incoming, bool animated) {
    // Before the view loads, only the stack changes. An unchanged top, as when setViewControllers
    // keeps the last controller, skips all callbacks.
    if (!isViewLoaded() || outgoing == incoming) return;
    // Once the navigation view has left the screen, the content still swaps but no appearance
    // callbacks run.
    const bool onScreen = !hasLeftScreen();
    // The incoming view loads before any callback, which puts its viewDidLoad ahead of the
    // outgoing controller's viewWillDisappear.
    if (incoming) incoming->loadViewIfNeeded();
    if (onScreen && outgoing) outgoing->beginAppearanceTransition(false, animated);
    if (onScreen && incoming) incoming->beginAppearanceTransition(true, animated);
    showContent(incoming);
    if (onScreen && outgoing) outgoing->endAppearanceTransition();
    if (onScreen && incoming) incoming->endAppearanceTransition();
}

void UINavigationController::showContent(const std::shared_ptr<UIViewController>& controller) {
    auto container = viewIfLoaded();
    if (!container) return;
    const auto subviews = container->subviews();
    for (const auto& subview : subviews) {
        auto owner = subview->owningViewController();
        // Removes every controller-owned view except the incoming controller's own; subviews that
        // no controller owns stay.
        if (owner && owner != controller) subview->removeFromSuperview();
    }
    if (!controller) return;
    const auto& content = controller->view();
    content->setFrame(container->bounds());
    // Re-adding is skipped when the view is already in the container, so its place among the
    // subviews is kept.
    if (content->superview() != container) container->addSubview(content);
}

}  // namespace quil_platform
