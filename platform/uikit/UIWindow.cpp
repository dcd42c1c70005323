#include "platform/uikit/UIWindow.h"

#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIViewController.h"

namespace quil_platform {

namespace {
// Layout asked for during a pass (a table reloaded by its delegate while showing rows, a view
// marking its superview) is done in the same batch, as the platform does before it draws; a view
// that keeps asking again is left to the next batch after this many passes.
constexpr int maximumPassesPerBatch = 8;

bool anyNeedsLayout(const UIView& view) {
    if (view.needsLayout()) return true;
    for (const auto& subview : view.subviews())
        if (anyNeedsLayout(*subview)) return true;
    return false;
}

std::weak_ptr<UIWindow>& currentKeyWindow() {
    static std::weak_ptr<UIWindow> window;
    return window;
}
}  // namespace

UIWindow::UIWindow() : UIWindow(UIScreen::main().bounds()) {}

UIWindow::UIWindow(CGRect frame) : UIView(frame) {
    // The observer runs on the loop's thread only, and the destructor removes it, so `this` is
    // alive whenever it runs; a window not owned by a shared_ptr is skipped.
    layoutObserver_ = RunLoop::main().addBatchObserver([this] {
        auto self = weak_from_this().lock();
        if (!self) return;
        for (int pass = 0; pass < maximumPassesPerBatch && anyNeedsLayout(*self); ++pass) layoutIfNeeded();
    });
}

UIWindow::~UIWindow() { RunLoop::main().removeBatchObserver(layoutObserver_); }

std::shared_ptr<UIWindow> UIWindow::make() { return std::make_shared<UIWindow>(); }

std::shared_ptr<UIWindow> UIWindow::make(CGRect frame) { return std::make_shared<UIWindow>(frame); }

void UIWindow::setRootViewController(std::shared_ptr<UIViewController> controller) {
    if (controller == rootViewController_) return;
    auto outgoing = std::move(rootViewController_);
    rootViewController_ = std::move(controller);
    if (!visible_) return;
    if (outgoing) outgoing->beginAppearanceTransition(false, false);
    if (rootViewController_) rootViewController_->beginAppearanceTransition(true, false);
    if (outgoing) {
        auto outgoingView = outgoing->viewIfLoaded();
        if (outgoingView && outgoingView->superview().get() == this) outgoingView->removeFromSuperview();
    }
    installRootView();
    if (outgoing) outgoing->endAppearanceTransition();
    if (rootViewController_) rootViewController_->endAppearanceTransition();
}

void UIWindow::makeKeyAndVisible() {
    currentKeyWindow() = std::static_pointer_cast<UIWindow>(shared_from_this());
    if (visible_) return;
    visible_ = true;
    if (!rootViewController_) return;
    auto root = rootViewController_;
    root->beginAppearanceTransition(true, false);
    installRootView();
    root->endAppearanceTransition();
}

bool UIWindow::isKeyWindow() const { return currentKeyWindow().lock().get() == this; }

std::shared_ptr<UIWindow> UIWindow::keyWindow() { return currentKeyWindow().lock(); }

void UIWindow::installRootView() {
    if (!rootViewController_) return;
    const auto& rootView = rootViewController_->view();
    rootView->setFrame(bounds());
    if (rootView->superview().get() != this) insertSubview(rootView, 0);
}

void UIWindow::layoutSubviews() {
    for (const auto& subview : subviews())
        if (subview->owningViewController()) subview->setFrame(bounds());
}

}  // namespace quil_platform
