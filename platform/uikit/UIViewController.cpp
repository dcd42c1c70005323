/*
 * Implements view controllers. The root view is built lazily: view() runs loadView once, then
 * viewDidLoad. Children and presented controllers are owned downward and refer back upward through
 * weak pointers. Appearance moves through a four-state machine in begin and end steps, each
 * forwarded to childrenForAppearance(). present and dismiss act on the outermost parent, put the
 * presented view in the window and wrap that in the presenter's disappearance and the presented
 * controller's appearance; completions run before return. Several operations need the controller
 * to be held by a shared_ptr and report a programming error otherwise.
 */
#include "platform/uikit/UIViewController.h"

#include "platform/foundation/Bundle.h"
#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/ProgrammingError.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIView.h"

#include <algorithm>

namespace quil_platform {

UIViewController::UIViewController(std::string nibName, std::shared_ptr<Bundle> bundle)
    : nibName_(std::move(nibName)), nibBundle_(std::move(bundle)) {
    // Registering the outlet lets a layout file bind its root, or any view, as "view".
    declareOutlet("view", viewOutlet_);
}

UIViewController::~UIViewController() = default;

void UIViewController::fatalInitCoder() { programmingError("init(coder:) has not been implemented"); }

std::shared_ptr<UIViewController> UIViewController::requireShared(const char* operation) {
    // The lock is empty when no shared_ptr owns the controller, including during construction.
    auto self = weak_from_this().lock();
    if (!self)
        programmingError(ownerClassName() + " cannot " + operation +
              ": view controllers are shared objects, create them with std::make_shared");
    return self;
}

const std::shared_ptr<UIView>& UIViewController::view() {
    if (view_) return view_;
    // loadingView_ catches a loadView that asks for the view before it has set one.
    if (loadingView_) programmingError(ownerClassName() + " asked for its view while loading it");
    auto self = requireShared("load its view");
    loadingView_ = true;
    loadView();
    loadingView_ = false;
    if (!view_) programmingError(ownerClassName() + ".loadView() made no view");
    // The owner is set here because setView skips it while loading; viewDidLoad runs after, so
    // calling view() from it returns at once.
    view_->setOwningViewController(self);
    viewDidLoad();
    return view_;
}

void UIViewController::loadView() {
    if (nibName_.empty()) {
        setView(std::make_shared<UIView>(UIScreen::main().bounds()));
        return;
    }
    auto bundle = nibBundle_ ? nibBundle_ : Bundle::main();
    // Passing this controller as owner lets the file's outlets, including "view", bind to it.
    auto root = LayoutLoader::load(nibName_, bundle, sharedOwner());
    // The object bound to the outlet "view" is the view, else the root.
    auto bound = viewOutlet_.lock();
    // A bound view that sits inside the file's tree is taken out of its layout parent before it
    // becomes the root.
    if (bound && bound != root) bound->removeFromSuperview();
    setView(bound ? bound : root);
}

void UIViewController::setView(std::shared_ptr<UIView> view) {
    // The replaced view stops pointing at this controller.
    if (view_ && view_ != view) view_->setOwningViewController({});
    view_ = std::move(view);
    // While loading, view() sets the owner instead.
    if (view_ && !loadingView_) view_->setOwningViewController(weak_from_this());
}

void UIViewController::beginAppearanceTransition(bool isAppearing, bool animated) {
    // Stays empty for a controller not owned by a shared_ptr. Otherwise it keeps the controller
    // alive through the callbacks.
    auto keepAlive = weak_from_this().lock();
    if (isAppearing) {
        // A repeated request returns before forwarding, so children see each change once.
        if (isAppearingOrAppeared()) return;
        appearance_ = Appearance::appearing;
        appearanceAnimated_ = animated;
        // The view is loaded before viewWillAppear runs.
        view();
        viewWillAppear(animated);
    } else {
        if (!isAppearingOrAppeared()) return;
        appearance_ = Appearance::disappearing;
        appearanceAnimated_ = animated;
        viewWillDisappear(animated);
    }
    for (const auto& child : childrenForAppearance()) child->beginAppearanceTransition(isAppearing, animated);
}

void UIViewController::endAppearanceTransition() {
    auto keepAlive = weak_from_this().lock();
    if (appearance_ == Appearance::appearing) {
        appearance_ = Appearance::appeared;
        // Recorded for hasLeftScreen.
        appearedBefore_ = true;
        viewDidAppear(appearanceAnimated_);
    } else if (appearance_ == Appearance::disappearing) {
        appearance_ = Appearance::disappeared;
        viewDidDisappear(appearanceAnimated_);
    } else {
        // With no transition pending there is nothing to end and nothing is forwarded.
        return;
    }
    for (const auto& child : childrenForAppearance()) child->endAppearanceTransition();
}

bool UIViewController::isAppearingOrAppeared() const {
    return appearance_ == Appearance::appearing || appearance_ == Appearance::appeared;
}

void UIViewController::setTitle(std::optional<std::string> title) {
    title_ = std::move(title);
    if (navigationItem_) navigationItem_->setTitle(title_);
}

const std::shared_ptr<UINavigationItem>& UIViewController::navigationItem() {
    if (!navigationItem_) {
        navigationItem_ = std::make_shared<UINavigationItem>();
        // A title set before the item existed is copied in.
        if (title_) navigationItem_->setTitle(title_);
    }
    return navigationItem_;
}

void UIViewController::addChild(const std::shared_ptr<UIViewController>& child) {
    // A null child, this controller or a current child is ignored.
    if (!child || child.get() == this || child->parent().get() == this) return;
    auto self = requireShared("add a child");
    // Adding an ancestor as a child would make the ownership circular.
    for (auto ancestor = parent(); ancestor; ancestor = ancestor->parent())
        if (ancestor == child) programmingError(ownerClassName() + " cannot add its own ancestor as a child");
    if (child->parent()) child->removeFromParent();
    // willMove runs before the child is listed or linked.
    child->willMove(self);
    children_.push_back(child);
    child->parent_ = self;
}

void UIViewController::removeFromParent() {
    auto parent = parent_.lock();
    if (!parent) return;
    auto keepAlive = shared_from_this();  // the parent may hold the last reference
    auto& siblings = parent->children_;
    // The controller is removed by pointer identity.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), keepAlive), siblings.end());
    parent_.reset();
    didMove(nullptr);
}

void UIViewController::setChildrenOrder(std::vector<std::shared_ptr<UIViewController>> order) {
    auto sortedOrder = order;
    auto sortedChildren = children_;
    // Sorting copies by pointer compares the two lists as multisets. {B, A} for children {A, B}
    // passes; {A, A} fails.
    std::sort(sortedOrder.begin(), sortedOrder.end());
    std::sort(sortedChildren.begin(), sortedChildren.end());
    if (sortedOrder != sortedChildren) programmingError(ownerClassName() + ": a new order of the children must list exactly the children");
    children_ = std::move(order);
}

std::shared_ptr<UINavigationController> UIViewController::navigationController() const {
    for (auto ancestor = parent(); ancestor; ancestor = ancestor->parent())
        if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(ancestor)) return navigation;
    return nullptr;
}

void UIViewController::present(const std::shared_ptr<UIViewController>& viewController, bool animated,
                               const std::function<void()>& completion) {
    if (!viewController || viewController.get() == this) return;
    auto self = requireShared("present");
    // The presentation belongs to the outermost parent, the one whose view fills the screen.
    auto context = self;
    while (auto up = context->parent()) context = up;
    // Already presenting, or the controller is shown already (presented, a child, presenting
    // itself, or the presenter): the platform ignores the request.
    if (context->presented_ || viewController == context || viewController->presenting_.lock() ||
        viewController->parent() || viewController->presented_)
        return;
    // The links are set before the view loads, so viewDidLoad can see its presenter.
    context->presented_ = viewController;
    viewController->presenting_ = context;
    viewController->view();
    // The presenter disappears only for a style that hides it and only if it is on screen. The
    // flag is stored on the presented controller so dismissal knows whether to bring the presenter
    // back.
    const bool hides = hidesPresenter(viewController->modalPresentationStyle()) && context->isAppearingOrAppeared();
    viewController->presenterHidden_ = hides;
    // Order: the presenter starts leaving, the presented controller starts appearing, its view
    // goes in, then each transition ends in the same order.
    if (hides) context->beginAppearanceTransition(false, animated);
    viewController->beginAppearanceTransition(true, animated);
    context->showPresentedView(viewController);
    if (hides) context->endAppearanceTransition();
    viewController->endAppearanceTransition();
    if (completion) completion();
}

void UIViewController::showPresentedView(const std::shared_ptr<UIViewController>& presented) {
    if (!view_) return;
    auto window = view_->window();
    if (!window) return;
    const auto& presentedView = presented->view();
    // The presented view fills the window and lies above its other subviews; without a loaded view
    // or a window nothing is added.
    presentedView->setFrame(window->bounds());
    window->addSubview(presentedView);
}

void UIViewController::dismiss(bool animated, const std::function<void()>& completion) {
    auto keepAlive = weak_from_this().lock();
    // The nearest controller in the chain that presents something dismisses it. Only when none
    // does is this controller dismissed from its presenter.
    for (auto controller = keepAlive; controller; controller = controller->parent()) {
        if (controller->presented_) {
            controller->dismissPresented(animated, completion);
            return;
        }
    }
    if (auto presenter = presentingViewController()) presenter->dismissPresented(animated, completion);
}

void UIViewController::dismissPresented(bool animated, const std::function<void()>& completion) {
    auto keepAlive = weak_from_this().lock();
    // A local copy keeps the presented controller alive after presented_ is reset.
    auto presented = presented_;
    if (!presented) return;
    // Anything the presented controller presents is dismissed first, without animation.
    if (presented->presented_) presented->dismissPresented(false, nullptr);  // the whole chain goes
    const bool reappears = presented->presenterHidden_;
    presented->beginAppearanceTransition(false, animated);
    if (reappears) beginAppearanceTransition(true, animated);
    // The view is removed only while it still sits directly in a window, where showPresentedView
    // put it.
    if (auto presentedView = presented->viewIfLoaded(); presentedView && presentedView->superview() &&
                                                         presentedView->superview()->isWindow())
        presentedView->removeFromSuperview();
    presented->endAppearanceTransition();
    if (reappears) endAppearanceTransition();
    // The links are cleared only after both transitions end, so the callbacks still see the
    // presentation.
    presented_.reset();
    presented->presenting_.reset();
    presented->presenterHidden_ = false;
    if (completion) completion();
}

std::shared_ptr<UIViewController> UIViewController::presentedViewController() const {
    // Checks this controller, then each parent in turn.
    for (const UIViewController* c = this; c;) {
        if (c->presented_) return c->presented_;
        auto parent = c->parent();
        c = parent.get();
    }
    return nullptr;
}

std::shared_ptr<UIViewController> UIViewController::presentingViewController() const {
    for (const UIViewController* c = this; c;) {
        // Stops at the first controller in the chain that has a live presenter.
        if (auto presenter = c->presenting_.lock()) return presenter;
        auto parent = c->parent();
        c = parent.get();
    }
    return nullptr;
}

}  // namespace quil_platform
