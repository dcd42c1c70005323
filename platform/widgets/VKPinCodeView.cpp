/*
 * Holds the typed digits in code_ and mirrors them into one label per box. Every change of length,
 * code, error or style ends in refreshBoxes, which sets each label's text and styles it, marking
 * the selected box. Boxes are built lazily by ensureBoxes, and only once the view is owned by a
 * shared_ptr. Until then they stay marked stale and are built on the first layout, boxes() call or
 * refresh.
 */
#include "platform/widgets/VKPinCodeView.h"

#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/NSTextAlignment.h"
#include "platform/uikit/UILabel.h"

#include <algorithm>

namespace quil_platform {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

VKPinCodeView::VKPinCodeView() : VKPinCodeView(CGRect()) {}

VKPinCodeView::VKPinCodeView(CGRect frame) : UIView(frame) {}

void VKPinCodeView::registerWithLoader() { LayoutLoader::registerClass<VKPinCodeView>("VKPinCodeView"); }

void VKPinCodeView::setLength(int length) {
    // Lengths below 1 become 1: 0 or -3 give one box. This also keeps the layout's division by
    // length_ nonzero.
    length_ = std::max(1, length);
    code_.clear();
    error_ = false;
    // The old boxes are dropped. They are rebuilt now if the view is already shared, otherwise on
    // first use.
    boxesStale_ = true;
    ensureBoxes();
}

void VKPinCodeView::setSpacing(CGFloat spacing) {
    // Negative spacing is taken as 0.
    spacing_ = std::max<CGFloat>(0, spacing);
    setNeedsLayout();
}

void VKPinCodeView::setStyle(const VKEntryViewStyle& style) {
    style_ = style;
    refreshBoxes();
}

void VKPinCodeView::resetCode() {
    code_.clear();
    error_ = false;
    refreshBoxes();
}

void VKPinCodeView::setError(bool error) {
    error_ = error;
    refreshBoxes();
}

const std::vector<std::shared_ptr<UILabel>>& VKPinCodeView::boxes() {
    ensureBoxes();
    return boxes_;
}

std::optional<int> VKPinCodeView::selectedIndex() const {
    if (isComplete()) return std::nullopt;
    // The count of digits typed: with "12" in four boxes, box 2 is selected.
    return static_cast<int>(code_.size());
}

void VKPinCodeView::simulateTyping(const std::string& text) {
    if (!canReceiveInput() || isComplete()) return;
    for (char c : text) {
        // Example: four boxes holding "12", typing "3a456". The 3 is added, the a is refused, the
        // 4 fills the last box, and the loop stops before 5 and 6.
        if (isComplete()) break;
        if (isDigit(c)) code_.push_back(c);
    }
    // Reached even when no digit was accepted, so any typing clears the error state.
    error_ = false;
    refreshBoxes();
    if (isComplete() && onComplete) {
        // A copy: the handler may reset the view.
        const std::string completed = code_;
        onComplete(completed);
    }
}

void VKPinCodeView::simulateDeleteBackward() {
    if (!canReceiveInput() || code_.empty()) return;
    code_.pop_back();
    error_ = false;
    refreshBoxes();
}

void VKPinCodeView::layoutSubviews() {
    ensureBoxes();
    const CGRect area = bounds();
    const CGFloat gaps = spacing_ * static_cast<CGFloat>(length_ - 1);
    // Example: width 200, spacing 16, four boxes. The gaps take 48, each box is 38 wide, and the
    // boxes start at x = 0, 54, 108 and 162.
    const CGFloat width = std::max<CGFloat>(0, (area.size.width - gaps) / static_cast<CGFloat>(length_));
    // Digits read left to right in every language.
    for (std::size_t index = 0; index < boxes_.size(); ++index) {
        const CGFloat x = static_cast<CGFloat>(index) * (width + spacing_);
        boxes_[index]->setFrame(CGRect(x, 0, width, area.size.height));
    }
}

bool VKPinCodeView::setValueForKey(const std::string& key, const LayoutValue& value) {
    if (key == "length") {
        auto number = value.asInt();
        // A value that is not an integer is refused and the length is left unchanged.
        if (!number) return false;
        setLength(*number);
        return true;
    }
    if (key == "spacing") {
        auto number = value.asNumber();
        if (!number) return false;
        setSpacing(*number);
        return true;
    }
    return UIView::setValueForKey(key, value);
}

void VKPinCodeView::ensureBoxes() {
    // weak_from_this is expired until the view is owned by a shared_ptr. The boxes are subviews
    // holding their superview weakly, so they stay stale until then.
    if (!boxesStale_ || weak_from_this().expired()) return;
    // Cleared before rebuilding, because rebuildBoxes calls refreshBoxes, which would otherwise
    // enter ensureBoxes again.
    boxesStale_ = false;
    rebuildBoxes();
}

void VKPinCodeView::rebuildBoxes() {
    // The old labels leave the view hierarchy before the new set is added.
    for (const auto& box : boxes_) box->removeFromSuperview();
    boxes_.clear();
    for (int index = 0; index < length_; ++index) {
        auto box = std::make_shared<UILabel>();
        box->setTextAlignment(NSTextAlignment::center);
        addSubview(box);
        boxes_.push_back(box);
    }
    refreshBoxes();
    setNeedsLayout();
}

void VKPinCodeView::refreshBoxes() {
    if (boxesStale_) {
        ensureBoxes();
        // Still stale means the view is not shared yet. The state is not lost: rebuildBoxes
        // applies it when the boxes are made.
        if (boxesStale_) return;  // not shared yet: the boxes take the state when made
    }
    const std::optional<int> selected = selectedIndex();
    for (std::size_t index = 0; index < boxes_.size(); ++index) {
        UILabel& box = *boxes_[index];
        if (index < code_.size()) {
            box.setText(std::string(1, code_[index]));
        } else {
            box.setText(std::nullopt);
        }
        applyStyle(box, selected && static_cast<std::size_t>(*selected) == index);
    }
}

void VKPinCodeView::applyStyle(UILabel& box, bool selected) const {
    // Without a style the labels keep their own defaults; only text is set.
    if (!style_) return;
    const VKEntryViewStyle& style = *style_;
    box.setFont(style.font);
    box.setTextColor(error_ ? style.errorTextColor : style.textColor);
    CALayer& layer = *box.layer();
    layer.cornerRadius = style.cornerRadius;
    layer.borderWidth = style.borderWidth;
    // Content is clipped only when the corners are rounded.
    layer.masksToBounds = style.cornerRadius > 0;
    // The error state wins over selection for the border, while the background below follows the
    // selection alone.
    const UIColor border = error_ ? style.errorBorderColor : (selected ? style.selectedBorderColor : style.borderColor);
    layer.borderColor = border.cgColor();
    box.setBackgroundColor(selected ? style.selectedBackgroundColor : style.backgroundColor);
}

}  // namespace quil_platform
