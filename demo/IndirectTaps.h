#pragma once

#include <memory>

namespace quil_platform {
class UIButton;
class UITextField;
class UIView;
}  // namespace quil_platform

namespace demo {

using namespace quil_platform;

// Taps that reach another view than the one printed.

// A field that takes no touches itself but lies under a button without title or image (a picker
// field that opens a drop-down): that button, which is what a finger on the field hits.
std::shared_ptr<UIButton> coveringButton(const UITextField& field);
// Whether `button` is such a cover of a field; the screen prints the field, not the button.
bool coversAField(const UIButton& button);
// A row label of a shown drop-down: picks that entry. False for any other view.
bool pickInDropDown(const std::shared_ptr<UIView>& view);
// A shown drop-down lies over the whole window and takes every touch outside its rows, which only
// closes it. True when a touch on `view` (none: a bar item) is such a touch, after closing it.
bool closeDropDownOutside(const std::shared_ptr<UIView>& view, UIView& window);

}  // namespace demo
