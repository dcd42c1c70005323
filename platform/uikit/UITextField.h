#pragma once

#include "platform/uikit/NSRange.h"
#include "platform/uikit/NSTextAlignment.h"
#include "platform/uikit/UIControl.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quil_platform {

class UIFont;
class UITextFieldDelegate;

enum class UITextBorderStyle { none, line, bezel, roundedRect };
// When an overlay view (left, right, clear button) shows.
enum class UITextFieldViewMode { never, whileEditing, unlessEditing, always };
enum class UIKeyboardType { default_, asciiCapable, numbersAndPunctuation, URL, numberPad, phonePad, emailAddress, decimalPad };

std::optional<UITextBorderStyle> borderStyleNamed(const std::string& name);
std::optional<UITextFieldViewMode> viewModeNamed(const std::string& name);
std::optional<UIKeyboardType> keyboardTypeNamed(const std::string& name);

// A one-line editable text. At most one field edits (is first responder) at a time: a field that
// begins editing ends the editing of the previous one.
//
// Order of calls: beginning: delegate textFieldShouldBeginEditing, (the previous field ends
// editing), delegate textFieldDidBeginEditing, editingDidBegin. Each typed character (grapheme
// cluster): delegate shouldChangeCharactersIn, the text changes, editingChanged. Return: delegate
// textFieldShouldReturn, and when it answers true editingDidEndOnExit (after which a field that
// has a target for that event ends editing). Ending: delegate textFieldShouldEndEditing, delegate
// textFieldDidEndEditing, editingDidEnd. Setters send nothing.
//
// `layoutSubviews` dispatches through the object runtime (class "UITextField", selector
// "layoutSubviews", implementation type `LayoutSubviewsMethod`); the original implementation,
// `platformLayoutSubviews`, shows the left and right views that their modes make visible.
class UITextField : public UIControl {
public:
    using LayoutSubviewsMethod = std::function<void(UITextField*)>;

    UITextField();
    explicit UITextField(CGRect frame);

    std::string className() const override { return "UITextField"; }

    // Never absent: an untouched or cleared field has the empty text.
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    bool hasText() const { return !text_.empty(); }
    const std::optional<std::string>& placeholder() const { return placeholder_; }
    void setPlaceholder(std::optional<std::string> placeholder) { placeholder_ = std::move(placeholder); }
    const UIColor& textColor() const { return textColor_; }
    // nullopt restores the default colour (black).
    void setTextColor(std::optional<UIColor> color) { textColor_ = color.value_or(UIColor::black()); }
    // Never null: nullptr restores the default font (system, 17).
    const std::shared_ptr<UIFont>& font() const { return font_; }
    void setFont(std::shared_ptr<UIFont> font);
    NSTextAlignment textAlignment() const { return textAlignment_; }
    void setTextAlignment(NSTextAlignment alignment) { textAlignment_ = alignment; }
    UITextBorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(UITextBorderStyle style) { borderStyle_ = style; }
    UIKeyboardType keyboardType() const { return keyboardType_; }
    void setKeyboardType(UIKeyboardType type) { keyboardType_ = type; }

    // Overlay views; each mode is `never` until set.
    const std::shared_ptr<UIView>& leftView() const { return leftView_; }
    void setLeftView(std::shared_ptr<UIView> view);
    UITextFieldViewMode leftViewMode() const { return leftViewMode_; }
    void setLeftViewMode(UITextFieldViewMode mode);
    const std::shared_ptr<UIView>& rightView() const { return rightView_; }
    void setRightView(std::shared_ptr<UIView> view);
    UITextFieldViewMode rightViewMode() const { return rightViewMode_; }
    void setRightViewMode(UITextFieldViewMode mode);
    UITextFieldViewMode clearButtonMode() const { return clearButtonMode_; }
    void setClearButtonMode(UITextFieldViewMode mode) { clearButtonMode_ = mode; }
    bool isLeftViewVisible() const;
    bool isRightViewVisible() const;
    // The bounds less the visible left and right views: where the text is drawn.
    CGRect textRect() const;

    std::shared_ptr<UITextFieldDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UITextFieldDelegate>& delegate) { delegate_ = delegate; }

    bool isFirstResponder() const { return firstResponder_; }
    bool isEditing() const { return firstResponder_; }
    // Begins editing; false when the field is hidden, not interactive, disabled, or the delegate
    // or the field editing before refuses.
    bool becomeFirstResponder();
    // Ends editing; false when the delegate refuses. True when the field was not editing.
    bool resignFirstResponder();

    // What a person does. Nothing happens on a hidden, non-interactive or disabled field. Typing,
    // pasting and Return begin editing first when the field is not editing.
    void simulateBeginEditing();
    void simulateEndEditing();
    // One edit per user-perceived character, at the end of the text.
    void simulateTyping(const std::string& text);
    // One edit with the whole text.
    void simulatePaste(const std::string& text);
    // Removes the last user-perceived character.
    void simulateDeleteBackward();
    void simulateReturnKey();

    void layoutSubviews() override;
    void platformLayoutSubviews();

    // Role "delegate": the owner when it is a UITextFieldDelegate.
    bool connectToOwner(const std::string& role, const std::shared_ptr<NibOwner>& owner) override;
    // Keys: "text", "placeholder", "textColor", "font", "textAlignment", "borderStyle",
    // "keyboardType", "clearButtonMode", "leftViewMode", "rightViewMode"; UIControl's keys; others
    // through the runtime (see UIKitRuntime).
    bool setValueForKey(const std::string& key, const LayoutValue& value) override;

private:
    bool isOverlayVisible(const std::shared_ptr<UIView>& view, UITextFieldViewMode mode) const;
    void placeOverlay(const std::shared_ptr<UIView>& view, bool atLeft);
    void detachOverlay(const std::shared_ptr<UIView>& view);
    bool beginEditingForInput();
    // Asks the delegate, replaces, sends editingChanged; false when the delegate refused.
    bool edit(NSRange range, const std::string& replacement);
    std::shared_ptr<UITextField> sharedSelf();

    std::string text_;
    std::optional<std::string> placeholder_;
    UIColor textColor_ = UIColor::black();
    std::shared_ptr<UIFont> font_;
    NSTextAlignment textAlignment_ = NSTextAlignment::natural;
    UITextBorderStyle borderStyle_ = UITextBorderStyle::none;
    UIKeyboardType keyboardType_ = UIKeyboardType::default_;
    std::shared_ptr<UIView> leftView_;
    std::shared_ptr<UIView> rightView_;
    UITextFieldViewMode leftViewMode_ = UITextFieldViewMode::never;
    UITextFieldViewMode rightViewMode_ = UITextFieldViewMode::never;
    UITextFieldViewMode clearButtonMode_ = UITextFieldViewMode::never;
    std::weak_ptr<UITextFieldDelegate> delegate_;
    bool firstResponder_ = false;
};

}  // namespace quil_platform
