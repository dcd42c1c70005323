#pragma once

#include "platform/uikit/UILabel.h"
#include "platform/widgets/Loaf.h"

#include <functional>

namespace quil_platform {

// The bar a shown toast puts on screen: a label with the toast's message, coloured by its state.
class LoafView : public UILabel {
public:
    LoafView(const Loaf& loaf, Loaf::Duration duration, std::function<void(bool dismissedByTap)> completion);

    std::string className() const override { return "LoafView"; }

    Loaf::State state() const { return state_; }
    Loaf::Location location() const { return location_; }
    Loaf::Duration duration() const { return duration_; }
    bool isDismissed() const { return dismissed_; }

    // Places the bar across the bottom (or top) of `container`, within margins.
    void placeIn(UIView& container);
    // Takes the bar off screen and runs the completion, once.
    void dismiss(bool byTap = false);
    // A person taps the bar: it goes away.
    void simulateTap();

private:
    Loaf::State state_;
    Loaf::Location location_;
    Loaf::Duration duration_;
    std::function<void(bool)> completion_;
    bool dismissed_ = false;
};

}  // namespace quil_platform
