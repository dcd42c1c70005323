/*
 * Shows toasts as LoafViews in the sender's window, or in the sender's view when that view is in
 * no window. The views are tracked in a process-wide list of weak references. Each show first
 * dismisses every toast still listed and empties the list, so after a show the list holds only the
 * new toast.
 */
#include "platform/widgets/Loaf.h"

#include "platform/uikit/UIViewController.h"
#include "platform/widgets/LoafView.h"

namespace quil_platform {

namespace {

// The references are weak, so the list never keeps a toast alive. shownToasts skips entries that
// are freed or dismissed.
std::vector<std::weak_ptr<LoafView>>& shownRegistry() {
    static std::vector<std::weak_ptr<LoafView>> toasts;
    return toasts;
}

}  // namespace

Loaf::Loaf(std::string message, State state, Location location, Direction presentingDirection,
           Direction dismissingDirection, const std::shared_ptr<UIViewController>& sender)
    : message_(std::move(message)),
      state_(state),
      location_(location),
      presentingDirection_(presentingDirection),
      dismissingDirection_(dismissingDirection),
      sender_(sender) {}

std::shared_ptr<LoafView> Loaf::show(Duration duration, std::function<void(bool)> completionHandler) {
    auto sender = sender_.lock();
    auto senderView = sender ? sender->viewIfLoaded() : nullptr;
    // A missing sender or unloaded view returns before dismissAll, so earlier toasts stay shown.
    if (!senderView) return nullptr;
    dismissAll();
    auto container = senderView->window();
    if (!container) container = senderView;
    auto toast = std::make_shared<LoafView>(*this, duration, std::move(completionHandler));
    toast->placeIn(*container);
    container->addSubview(toast);
    shownRegistry().push_back(toast);
    return toast;
}

std::vector<std::shared_ptr<LoafView>> Loaf::shownToasts() {
    std::vector<std::shared_ptr<LoafView>> shown;
    for (const auto& weak : shownRegistry())
        if (auto toast = weak.lock(); toast && !toast->isDismissed()) shown.push_back(std::move(toast));
    return shown;
}

void Loaf::dismissAll() {
    const auto shown = shownToasts();
    // The list is emptied first; the dismissals then work from the copy taken above.
    shownRegistry().clear();
    for (const auto& toast : shown) toast->dismiss(false);
}

double Loaf::seconds(Duration duration) {
    switch (duration) {
        // Maps the durations to 2, 4 and 8 seconds. A value outside the enumerators gets 4.
        case Duration::short_: return 2;
        case Duration::average: return 4;
        case Duration::long_: return 8;
    }
    return 4;
}

}  // namespace quil_platform
