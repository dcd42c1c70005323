/*
 * Builds the on-screen bar for a toast. The constructor copies the toast's state and location and
 * sets up the label's text and colours. `placeIn` sizes and positions the bar inside a container.
 * `dismiss` removes the bar and runs the completion at most once, and `simulateTap` sends a tap to
 * `dismiss` only when the view takes input.
 */
#include "platform/widgets/LoafView.h"

#include <algorithm>

namespace quil_platform {

namespace {

constexpr CGFloat margin = 16;
constexpr CGFloat barHeight = 48;

// Returns the fill colour for each state; the black fallback is used only for a value outside the
// four listed states.
UIColor backgroundFor(Loaf::State state) {
    switch (state) {
        case Loaf::State::success: return UIColor::rgb255(43, 184, 92);
        case Loaf::State::error: return UIColor::rgb255(230, 60, 60);
        case Loaf::State::warning: return UIColor::rgb255(240, 165, 20);
        case Loaf::State::info: return UIColor::rgb255(50, 50, 50);
    }
    return UIColor::black();
}

}  // namespace

LoafView::LoafView(const Loaf& loaf, Loaf::Duration duration, std::function<void(bool)> completion)
    : state_(loaf.state()), location_(loaf.location()), duration_(duration), completion_(std::move(completion)) {
    setText(loaf.message());
    setTextAlignment(NSTextAlignment::center);
    setNumberOfLines(0);
    setTextColor(UIColor::white());
    setBackgroundColor(backgroundFor(state_));
}

void LoafView::placeIn(UIView& container) {
    const CGRect bounds = container.bounds();
    // A container narrower than both margins (32 points) gives a zero width rather than a negative
    // one.
    const CGFloat width = std::max<CGFloat>(0, bounds.width() - 2 * margin);
    // For example, in bounds from y 0 to 800, a bottom bar starts at 800 - 48 - 16 = 736, and a
    // top bar starts at 16.
    const CGFloat y = location_ == Loaf::Location::bottom ? bounds.maxY() - barHeight - margin : bounds.minY() + margin;
    setFrame(CGRect(bounds.minX() + margin, y, width, barHeight));
}

void LoafView::dismiss(bool byTap) {
    if (dismissed_) return;
    dismissed_ = true;
    // Holds a reference to this view so that it stays alive after removal from its superview and
    // while the completion runs.
    auto keepAlive = shared_from_this();
    removeFromSuperview();
    // Moving the completion out empties the member, so together with `dismissed_` the completion
    // cannot run twice, and its captures are released after it runs.
    if (auto completion = std::move(completion_)) completion(byTap);
}

void LoafView::simulateTap() {
    if (canReceiveInput()) dismiss(true);
}

}  // namespace quil_platform
