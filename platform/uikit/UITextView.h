#pragma once

#include "platform/uikit/NSTextAlignment.h"
#include "platform/uikit/UIView.h"

#include <memory>
#include <optional>
#include <string>

namespace quil_platform {

class UIFont;

// A multi-line text, editable unless turned off.
class UITextView : public UIView {
public:
    UITextView();
    explicit UITextView(CGRect frame);

    std::string className() const override { return "UITextView"; }

    // Never absent: an untouched or cleared view has the empty text.
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    // Never null: nullptr restores the default font (system, 12).
    const std::shared_ptr<UIFont>& font() const { return font_; }
    void setFont(std::shared_ptr<UIFont> font);
    const UIColor& textColor() const { return textColor_; }
    // nullopt restores the default colour (black).
    void setTextColor(std::optional<UIColor> color) { textColor_ = color.value_or(UIColor::black()); }
    NSTextAlignment textAlignment() const { return textAlignment_; }
    void setTextAlignment(NSTextAlignment alignment) { textAlignment_ = alignment; }
    bool isEditable() const { return editable_; }
    void setEditable(bool editable) { editable_ = editable; }

    // Keys: "text", "font", "textColor", "textAlignment", "editable"/"isEditable"; others through
    // the runtime (see UIKitRuntime).
    bool setValueForKey(const std::string& key, const LayoutValue& value) override;

private:
    std::string text_;
    std::shared_ptr<UIFont> font_;
    UIColor textColor_ = UIColor::black();
    NSTextAlignment textAlignment_ = NSTextAlignment::natural;
    bool editable_ = true;
};

}  // namespace quil_platform
