/*
 * Keeps each view's shimmer options as an associated object on the view itself, stored under the
 * address of a private key, so no separate registry of shimmering views is needed. Starting stores
 * a fresh state and replaces any earlier one, and stopping clears it. The queries read the state
 * back and give false when nothing is stored.
 */
#include "platform/widgets/AMShimmer.h"

#include "platform/uikit/UIView.h"

#include <algorithm>

namespace quil_platform {

namespace {

struct ShimmerState {
    // Held weakly so that a shimmer does not keep excepted views alive; a destroyed excepted view
    // no longer matches any subview.
    std::vector<std::weak_ptr<UIView>> except;
    bool isToLastView = false;
};

// The address names the associated object.
const char shimmerKey = 0;

// A null result means the view is not shimmering, and every query below relies on that.
std::shared_ptr<ShimmerState> shimmerStateOf(const UIView& view) {
    return view.associatedObjectAs<ShimmerState>(&shimmerKey);
}

}  // namespace

void AMShimmer::start(UIView& view, const std::vector<std::shared_ptr<UIView>>& except, bool isToLastView) {
    auto state = std::make_shared<ShimmerState>();
    state->except.assign(except.begin(), except.end());
    state->isToLastView = isToLastView;
    view.setAssociatedObject(&shimmerKey, std::move(state));
}

void AMShimmer::stop(UIView& view) { view.setAssociatedObject(&shimmerKey, nullptr); }

bool AMShimmer::isShimmering(const UIView& view) { return shimmerStateOf(view) != nullptr; }

bool AMShimmer::isExcepted(const UIView& view, const UIView& subview) {
    auto state = shimmerStateOf(view);
    if (!state) return false;
    // Compares by address; a weak pointer that has expired locks to null and matches nothing.
    return std::any_of(state->except.begin(), state->except.end(),
                       [&subview](const std::weak_ptr<UIView>& v) { return v.lock().get() == &subview; });
}

bool AMShimmer::isToLastView(const UIView& view) {
    auto state = shimmerStateOf(view);
    return state && state->isToLastView;
}

}  // namespace quil_platform
