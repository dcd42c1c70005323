/*
 * Navigation helpers for screens: pushing and popping, a back button, hiding the bar and detaching
 * a child. `backPress` and `viewWillDisappear` both run `stopRequests` first. That call dismisses
 * the progress HUD and tells an API client to stop its requests.
 */
#include "quil/ui/ViewControllerNavigation.h"

#include "platform/foundation/Console.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UIView.h"
#include "platform/widgets/SVProgressHUD.h"
#include "quil/core/APICLient.h"
#include "quil/core/PlatformNames.h"
#include "quil/core/localization/Localized.h"
#include "quil/ui/BackBarButtonItem.h"

namespace quil {

namespace {

void stopRequests() {
    SVProgressHUD::dismiss();
    // Builds a temporary `APICLient` just for this call.
    APICLient().stopTheDamnRequests();
}

}  // namespace

void pushOnNavigation(const std::shared_ptr<UIViewController>& from, const std::shared_ptr<UIViewController>& screen) {
    if (!from) return;
    if (auto navigation = from->navigationController()) navigation->pushViewController(screen, true);
}

void addBack(UIViewController& viewController) {
    auto image = UIImage::named(localized("ArrowBackBlack"));
    // `shared_from_this` requires that the screen is already owned by a `shared_ptr`.
    auto item = std::make_shared<BackBarButtonItem>(std::move(image), viewController.shared_from_this());
    viewController.navigationItem()->setLeftBarButtonItem(std::move(item));
}

void backPress(UIViewController& viewController) {
    stopRequests();
    // Requests stop even when there is no navigation controller to pop.
    if (auto navigation = viewController.navigationController()) navigation->popViewController(true);
}

void viewWillDisappear(UIViewController&, bool) {
    print("Cancel REQUEST");
    stopRequests();
}

bool popToViewController(UIViewController& viewController,
                         const std::function<bool(const UIViewController&)>& matches, bool animated) {
    auto navigation = viewController.navigationController();
    if (!navigation) return false;
    // `viewControllers` runs from the root upward, so the match nearest the root wins.
    for (const auto& candidate : navigation->viewControllers()) {
        if (!matches(*candidate)) continue;
        // Only the first match is used; later matches are never reached.
        navigation->popToViewController(candidate, animated);
        return true;
    }
    return false;
}

void remove(UIViewController& viewController) {
    if (!viewController.parent()) return;
    // Holds a strong reference so the screen outlives `removeFromParent` if the parent held the
    // last one.
    auto keepAlive = viewController.shared_from_this();
    // Calling `willMove` with no parent before `removeFromParent` is the order UIKit expects for
    // removing a child.
    viewController.willMove(nullptr);
    viewController.removeFromParent();
    // `viewIfLoaded` avoids loading a view only to remove it.
    if (auto view = viewController.viewIfLoaded()) view->removeFromSuperview();
}

void hideNavigationBar(UIViewController& viewController) {
    if (auto navigation = viewController.navigationController()) navigation->setNavigationBarHidden(true, true);
}

void showNavigationBar(UIViewController& viewController) {
    if (auto navigation = viewController.navigationController()) navigation->setNavigationBarHidden(false, true);
}

}  // namespace quil
