/*
 * Keeps each view's skeleton as an associated object under one key. Showing attaches a fresh state
 * holding the colour and the animation flag, and hiding detaches it. Every query asks whether that
 * object is present, and isCoveredBySkeleton asks the same of each superview too.
 */
#include "platform/widgets/SkeletonView.h"

#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UIView.h"

#include <memory>

namespace quil_platform {

namespace {

struct SkeletonState {
    UIColor color;
    bool animated = false;
};

// The address names the associated object.
const char skeletonKey = 0;

std::shared_ptr<SkeletonState> stateOf(const UIView& view) {
    return view.associatedObjectAs<SkeletonState>(&skeletonKey);
}

void show(UIView& view, std::optional<UIColor> color, bool animated, double transition) {
    // A new state on each call, so showing again replaces both the colour and the animation flag
    // rather than merging them.
    auto state = std::make_shared<SkeletonState>();
    state->color = color.value_or(SkeletonDefaults::tintColor);
    state->animated = animated;
    // The state is attached inside the animation block; the transition only sets the recorded
    // duration.
    UIView::animate(transition, [&view, &state] { view.setAssociatedObject(&skeletonKey, state); });
}

void reloadData(UIView& view) {
    // A view that is neither a table nor a collection view is left untouched.
    if (auto* table = dynamic_cast<UITableView*>(&view)) table->reloadData();
    if (auto* collection = dynamic_cast<UICollectionView*>(&view)) collection->reloadData();
}

}  // namespace

void showSkeleton(UIView& view, std::optional<UIColor> usingColor, double transition) {
    show(view, usingColor, false, transition);
}

void showAnimatedSkeleton(UIView& view, std::optional<UIColor> usingColor, double transition) {
    show(view, usingColor, true, transition);
}

void hideSkeleton(UIView& view, bool reloadDataAfter, double transition) {
    // A view without a skeleton returns here, before both the animation and the reload, so a plain
    // table is not reloaded.
    if (!stateOf(view)) return;
    UIView::animate(transition, [&view] { view.setAssociatedObject(&skeletonKey, nullptr); });
    if (reloadDataAfter) reloadData(view);
}

bool isSkeletonActive(const UIView& view) { return stateOf(view) != nullptr; }

bool isCoveredBySkeleton(const UIView& view) {
    if (isSkeletonActive(view)) return true;
    for (auto ancestor = view.superview(); ancestor; ancestor = ancestor->superview())
        if (isSkeletonActive(*ancestor)) return true;
    return false;
}

bool isSkeletonAnimated(const UIView& view) {
    auto state = stateOf(view);
    // False for a view without a skeleton as well as for a still one.
    return state && state->animated;
}

std::optional<UIColor> skeletonColor(const UIView& view) {
    auto state = stateOf(view);
    if (!state) return std::nullopt;
    return state->color;
}

}  // namespace quil_platform
