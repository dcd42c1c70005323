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

}  // namespace demo
