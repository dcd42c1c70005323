#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "quil/core/PlatformNames.h"

namespace quil {

// Navigation helpers every screen may call, each taking the screen. Without a navigation
// controller (or, for `remove`, a parent) the parts that need one do nothing.

// Puts a back button (the main bundle's image named by the localised "ArrowBackBlack", plain
// style) in the left slot of the screen's navigation item; tapping it runs `backPress`.
void addBack(UIViewController& viewController);
// Pushes `screen`, animated, on the navigation controller of `from`; without `from` or a
// navigation controller the screen is dropped.
void pushOnNavigation(const std::shared_ptr<UIViewController>& from, const std::shared_ptr<UIViewController>& screen);
// Dismisses the progress indicator, cancels every API request in flight, then pops the top
// screen of the navigation controller, animated.
void backPress(UIViewController& viewController);
// Prints "Cancel REQUEST", dismisses the progress indicator and cancels every API request in
// flight; `animated` is ignored. A plain operation for a screen to call, deliberately not the
// screens' disappear callback (same name, but a free function): otherwise every request would
// stop whenever any screen disappears.
void viewWillDisappear(UIViewController& viewController, bool animated = false);

// Pops back to the first screen of the stack (the one nearest the root) that `matches`; false,
// changing nothing, when there is no navigation controller or no such screen.
bool popToViewController(UIViewController& viewController,
                         const std::function<bool(const UIViewController&)>& matches, bool animated);
// The same for the first screen that is a `T` (or a subclass of it).
template <class T>
bool popToViewController(UIViewController& viewController, bool animated) {
    return popToViewController(
        viewController,
        [](const UIViewController& candidate) {
            // Every screen is a T when T is UIViewController or a base of it; testing the upcast
            // against null would compare the address of a reference.
            if constexpr (std::is_base_of_v<T, UIViewController>) {
                return true;
            } else {
                return dynamic_cast<const T*>(&candidate) != nullptr;
            }
        },
        animated);
}

// Detaches a child screen from its parent, its view from the superview.
void remove(UIViewController& viewController);
void hideNavigationBar(UIViewController& viewController);
void showNavigationBar(UIViewController& viewController);

}  // namespace quil
