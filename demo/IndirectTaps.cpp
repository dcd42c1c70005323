/*
 * Lets a tap on a printed view reach the view that actually receives the touch. A disabled text
 * field under a blank sibling button is resolved to that button, and the reverse check uses the
 * same search, so both directions always agree. A label row of a visible drop-down picks its entry
 * by index, and a touch outside every visible drop-down placed directly on the window only hides
 * them.
 */
#include "demo/IndirectTaps.h"

#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITextField.h"
#include "platform/widgets/DropDown.h"

#include <algorithm>

namespace demo {

using namespace quil_platform;

namespace {

// Blank means no plain title or an empty one, no attributed title text, and no image.
bool isBlank(const UIButton& button) {
    const auto title = button.currentTitle();
    const auto attributed = button.currentAttributedTitle();
    return (!title || title->empty()) && (!attributed || attributed->string.empty()) && !button.currentImage();
}

}  // namespace

std::shared_ptr<UIButton> coveringButton(const UITextField& field) {
    if (field.isUserInteractionEnabled()) return nullptr;
    auto parent = field.superview();
    if (!parent) return nullptr;
    for (const auto& sibling : parent->subviews()) {
        auto button = std::dynamic_pointer_cast<UIButton>(sibling);
        // Frames are compared in the shared parent's coordinates; the first blank sibling, in
        // subview order, whose frame contains the field wins.
        if (button && isBlank(*button) && button->frame().contains(field.frame())) return button;
    }
    return nullptr;
}

bool coversAField(const UIButton& button) {
    if (!isBlank(button)) return false;
    auto parent = button.superview();
    if (!parent) return false;
    const auto siblings = parent->subviews();
    return std::any_of(siblings.begin(), siblings.end(), [&button](const std::shared_ptr<UIView>& sibling) {
        auto field = std::dynamic_pointer_cast<UITextField>(sibling);
        // A button counts only when it is the very button coveringButton returns, so a second
        // blank button over the same field is not a cover.
        return field && coveringButton(*field).get() == &button;
    });
}

bool pickInDropDown(const std::shared_ptr<UIView>& view) {
    auto label = std::dynamic_pointer_cast<UILabel>(view);
    if (!label) return false;
    auto list = std::dynamic_pointer_cast<DropDown>(label->superview());
    if (!list || !list->isVisible()) return false;
    const auto& rows = list->rows();
    const auto found = std::find(rows.begin(), rows.end(), label);
    if (found == rows.end()) return false;
    return list->simulatePick(static_cast<int>(found - rows.begin()));
}

bool closeDropDownOutside(const std::shared_ptr<UIView>& view, UIView& window) {
    bool closed = false;
    for (const auto& child : window.subviews()) {
        auto list = std::dynamic_pointer_cast<DropDown>(child);
        // Only drop-downs placed directly on the window are checked. With no view every visible
        // one closes; a view inside a drop-down leaves that one open.
        if (!list || !list->isVisible() || (view && view->isDescendant(*list))) continue;
        list->hide();
        closed = true;
    }
    return closed;
}

}  // namespace demo
