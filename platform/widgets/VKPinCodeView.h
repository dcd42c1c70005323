#pragma once

#include "platform/uikit/Geometry.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIView.h"
#include "platform/widgets/VKEntryViewStyle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil_platform {

class UIFont;
class UILabel;

// A row of N boxes that take one digit each (a one-time code). Typing fills the boxes from the
// left in every language; anything but the digits 0-9 is refused, and typing stops when the boxes
// are full. `onComplete` gets the whole code each time the last box is filled.
class VKPinCodeView : public UIView {
public:
    static constexpr int defaultLength = 4;
    static constexpr CGFloat defaultSpacing = 16;

    VKPinCodeView();
    explicit VKPinCodeView(CGRect frame);

    std::string className() const override { return "VKPinCodeView"; }
    static void registerWithLoader();

    int length() const { return length_; }
    // Rebuilds the boxes and clears the code; lengths below 1 are taken as 1.
    void setLength(int length);
    CGFloat spacing() const { return spacing_; }
    void setSpacing(CGFloat spacing);

    const std::optional<VKEntryViewStyle>& style() const { return style_; }
    void setStyle(const VKEntryViewStyle& style);

    std::function<void(const std::string& code)> onComplete;

    const std::string& code() const { return code_; }
    bool isComplete() const { return static_cast<int>(code_.size()) == length_; }
    void resetCode();

    bool isError() const { return error_; }
    void setError(bool error);

    // The boxes, left to right; each shows its digit as its text.
    const std::vector<std::shared_ptr<UILabel>>& boxes();
    // The box that takes the next digit; none when the code is complete.
    std::optional<int> selectedIndex() const;

    // A person types `text`: each digit goes into the next box, other characters are refused,
    // the rest is dropped once the boxes are full. Nothing happens when the view cannot receive
    // input.
    void simulateTyping(const std::string& text);
    // A person presses delete: the last digit goes.
    void simulateDeleteBackward();

    void layoutSubviews() override;
    // Keys: "length", "spacing".
    bool setValueForKey(const std::string& key, const LayoutValue& value) override;

private:
    // The boxes are made once the view is shared (subviews hold their superview weakly).
    void ensureBoxes();
    void rebuildBoxes();
    void refreshBoxes();
    void applyStyle(UILabel& box, bool selected) const;

    int length_ = defaultLength;
    CGFloat spacing_ = defaultSpacing;
    std::optional<VKEntryViewStyle> style_;
    std::string code_;
    bool error_ = false;
    std::vector<std::shared_ptr<UILabel>> boxes_;
    bool boxesStale_ = true;
};

}  // namespace quil_platform
