#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quil_platform {

class LoafView;
class UIViewController;

// A toast (Loaf): a message in a coloured bar at the bottom (or top) of the sender's screen. It
// stays until dismissed (a tap on it, `dismiss`, `dismissAll`) or replaced by the next toast; its
// duration is kept but nothing times it out. The bar is a label in the window of the sender's view
// (in the sender's view when that is in no window), so it reads like any label.
class Loaf {
public:
    enum class State { success, error, warning, info };
    enum class Location { top, bottom };
    enum class Direction { left, right, vertical };
    enum class Duration { short_, average, long_ };

    Loaf(std::string message, State state, Location location, Direction presentingDirection,
         Direction dismissingDirection, const std::shared_ptr<UIViewController>& sender);

    const std::string& message() const { return message_; }
    State state() const { return state_; }
    Location location() const { return location_; }
    Direction presentingDirection() const { return presentingDirection_; }
    Direction dismissingDirection() const { return dismissingDirection_; }

    // Shows the toast, dismissing those still shown. The completion runs when it is dismissed,
    // told whether by a tap. A sender that is gone or has no view yet shows nothing.
    std::shared_ptr<LoafView> show(Duration duration = Duration::average,
                                   std::function<void(bool dismissedByTap)> completionHandler = nullptr);

    // The toasts shown and not dismissed, oldest first.
    static std::vector<std::shared_ptr<LoafView>> shownToasts();
    static void dismissAll();

    static double seconds(Duration duration);

private:
    std::string message_;
    State state_;
    Location location_;
    Direction presentingDirection_;
    Direction dismissingDirection_;
    std::weak_ptr<UIViewController> sender_;
};

}  // namespace quil_platform
