#pragma once

#include "platform/uikit/NSTextAlignment.h"
#include "platform/uikit/UIView.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quil_platform {

class UIFont;

// A read-only text. `layoutSubviews` dispatches through the object runtime (class "UILabel",
// selector "layoutSubviews", implementation type `LayoutSubviewsMethod`); the original
// implementation is `platformLayoutSubviews`.
class UILabel : public UIView {
public:
    using LayoutSubviewsMethod = std::function<void(UILabel*)>;

    UILabel();
    explicit UILabel(CGRect frame);

    std::string className() const override { return "UILabel"; }

    const std::optional<std::string>& text() const { return text_; }
    void setText(std::optional<std::string> text) { text_ = std::move(text); }
    NSTextAlignment textAlignment() const { return textAlignment_; }
    void setTextAlignment(NSTextAlignment alignment) { textAlignment_ = alignment; }
    // Never null: setting nullptr restores the default font (system, 17).
    const std::shared_ptr<UIFont>& font() const { return font_; }
    void setFont(std::shared_ptr<UIFont> font);
    const UIColor& textColor() const { return textColor_; }
    // nullopt restores the default colour (black).
    void setTextColor(std::optional<UIColor> color) { textColor_ = color.value_or(UIColor::black()); }
    int numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(int lines) { numberOfLines_ = lines < 0 ? 0 : lines; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    void layoutSubviews() override;
    // The platform's own layout of a label: nothing to place headlessly.
    void platformLayoutSubviews() {}

    // Keys: "text", "textAlignment", "font", "textColor", "numberOfLines", "enabled"/"isEnabled";
    // others through the runtime (see UIKitRuntime).
    bool setValueForKey(const std::string& key, const LayoutValue& value) override;

private:
    std::optional<std::string> text_;
    NSTextAlignment textAlignment_ = NSTextAlignment::natural;
    std::shared_ptr<UIFont> font_;
    UIColor textColor_ = UIColor::black();
    int numberOfLines_ = 1;
    bool enabled_ = true;
};

}  // namespace quil_platform
