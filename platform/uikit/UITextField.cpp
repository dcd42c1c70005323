/*
 * Implements a one-line text field. Left and right overlay views are placed during layout, and one
 * process-wide weak pointer to the editing field keeps at most one field editing. Simulated input
 * runs through a single edit step that consults the delegate and sends editingChanged. Layout-file
 * keys are mapped onto setters. Layout goes through the object runtime by class and selector name,
 * and the input methods hold a strong reference and re-check state that delegate or action
 * callbacks may have changed.
 */
#include "platform/uikit/UITextField.h"

#include "platform/foundation/TextUtilities.h"
#include "platform/runtime/Runtime.h"
#include "platform/uikit/ControlAttributes.h"
#include "platform/uikit/NibOwner.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIKitRuntime.h"
#include "platform/uikit/UITextFieldDelegate.h"

namespace quil_platform {

namespace {
// The one field that is editing, if any.
std::weak_ptr<UITextField>& currentEditor() {
    // Weak, so a destroyed field is not kept alive here; a failed lock means no field is editing.
    static std::weak_ptr<UITextField> editor;
    return editor;
}

// Linear search over name/value pairs; the first exact match wins and an unknown name gives
// nullopt.
template <class E>
std::optional<E> caseNamed(const std::string& name, std::initializer_list<std::pair<const char*, E>> cases) {
    for (const auto& [caseName, value] : cases)
        if (name == caseName) return value;
    return std::nullopt;
}
}  // namespace

// Names are case-sensitive, so "RoundedRect" gives nullopt.
std::optional<UITextBorderStyle> borderStyleNamed(const std::string& name) {
    return caseNamed<UITextBorderStyle>(name, {{"none", UITextBorderStyle::none},
                                               {"line", UITextBorderStyle::line},
                                               {"bezel", UITextBorderStyle::bezel},
                                               {"roundedRect", UITextBorderStyle::roundedRect}});
}

std::optional<UITextFieldViewMode> viewModeNamed(const std::string& name) {
    return caseNamed<UITextFieldViewMode>(name, {{"never", UITextFieldViewMode::never},
                                                 {"whileEditing", UITextFieldViewMode::whileEditing},
                                                 {"unlessEditing", UITextFieldViewMode::unlessEditing},
                                                 {"always", UITextFieldViewMode::always}});
}

std::optional<UIKeyboardType> keyboardTypeNamed(const std::string& name) {
    // The layout name stays "default"; only the enum case carries the underscore because default
    // is a keyword.
    return caseNamed<UIKeyboardType>(name, {{"default", UIKeyboardType::default_},
                                            {"asciiCapable", UIKeyboardType::asciiCapable},
                                            {"numbersAndPunctuation", UIKeyboardType::numbersAndPunctuation},
                                            {"URL", UIKeyboardType::URL},
                                            {"numberPad", UIKeyboardType::numberPad},
                                            {"phonePad", UIKeyboardType::phonePad},
                                            {"emailAddress", UIKeyboardType::emailAddress},
                                            {"decimalPad", UIKeyboardType::decimalPad}});
}

UITextField::UITextField() : UITextField(CGRect()) {}

// Registration also happens in layoutSubviews, so repeated calls must be harmless.
UITextField::UITextField(CGRect frame) : UIControl(frame), font_(UIFont::defaultFont()) {
    UIKitRuntime::registerClasses();
}

// Storing the default instead of null keeps font() never null.
void UITextField::setFont(std::shared_ptr<UIFont> font) { font_ = font ? std::move(font) : UIFont::defaultFont(); }

std::shared_ptr<UITextField> UITextField::sharedSelf() {
    // Unlike shared_from_this, this yields null rather than throwing for a field not owned by a
    // shared_ptr; callers then refuse or skip delegate callbacks.
    return std::static_pointer_cast<UITextField>(weak_from_this().lock());
}

// Overlay views.

void UITextField::detachOverlay(const std::shared_ptr<UIView>& view) {
    // A view the caller has already moved under another superview is left where it is.
    if (view && view->superview().get() == this) view->removeFromSuperview();
}

void UITextField::setLeftView(std::shared_ptr<UIView> view) {
    // The old view is detached now; the new one becomes a subview only in the next layout pass.
    detachOverlay(leftView_);
    leftView_ = std::move(view);
    setNeedsLayout();
}

void UITextField::setRightView(std::shared_ptr<UIView> view) {
    detachOverlay(rightView_);
    rightView_ = std::move(view);
    setNeedsLayout();
}

void UITextField::setLeftViewMode(UITextFieldViewMode mode) {
    leftViewMode_ = mode;
    setNeedsLayout();
}

void UITextField::setRightViewMode(UITextFieldViewMode mode) {
    rightViewMode_ = mode;
    setNeedsLayout();
}

bool UITextField::isOverlayVisible(const std::shared_ptr<UIView>& view, UITextFieldViewMode mode) const {
    if (!view) return false;
    switch (mode) {
        case UITextFieldViewMode::never: return false;
        // These two modes follow firstResponder_, which is why beginning and ending editing call
        // setNeedsLayout.
        case UITextFieldViewMode::whileEditing: return firstResponder_;
        case UITextFieldViewMode::unlessEditing: return !firstResponder_;
        case UITextFieldViewMode::always: return true;
    }
    // Reached only for an out-of-range enum value.
    return false;
}

bool UITextField::isLeftViewVisible() const { return isOverlayVisible(leftView_, leftViewMode_); }
bool UITextField::isRightViewVisible() const { return isOverlayVisible(rightView_, rightViewMode_); }

CGRect UITextField::textRect() const {
    CGRect rect = bounds();
    // Widths come from the overlays' own frames; e.g. bounds 200 wide with a visible 20-wide left
    // and 30-wide right view give x 20, width 150.
    const CGFloat left = isLeftViewVisible() ? leftView_->frame().width() : 0;
    const CGFloat right = isRightViewVisible() ? rightView_->frame().width() : 0;
    rect.origin.x += left;
    // Clamped, so overlays wider than the field give width 0 rather than a negative width.
    rect.size.width = std::max<CGFloat>(0, rect.size.width - left - right);
    return rect;
}

void UITextField::placeOverlay(const std::shared_ptr<UIView>& view, bool atLeft) {
    // Added lazily, so an overlay becomes a subview only once its mode makes it visible.
    if (view->superview().get() != this) addSubview(view);
    const CGRect frame = view->frame();
    // The overlay keeps its size; only its origin moves, flush to one edge and centred vertically.
    // E.g. bounds 30 high and a view 20 high give y 5.
    const CGFloat x = atLeft ? 0 : bounds().width() - frame.width();
    view->setFrame(CGRect(x, (bounds().height() - frame.height()) / 2, frame.width(), frame.height()));
}

// One view may serve as both overlays (a padding spacer): it stays while either side shows it.
void UITextField::platformLayoutSubviews() {
    const bool leftVisible = isLeftViewVisible();
    const bool rightVisible = isRightViewVisible();
    // Without the shared-view test, a view used as both overlays would be removed when the left
    // side hides while the right side still shows it.
    if (!leftVisible && !(leftView_ == rightView_ && rightVisible)) detachOverlay(leftView_);
    if (!rightVisible && !(rightView_ == leftView_ && leftVisible)) detachOverlay(rightView_);
    // Detaching runs first so a placed view is never removed afterwards; a view shown on both
    // sides ends at the right edge because that placement runs last.
    if (leftVisible) placeOverlay(leftView_, true);
    if (rightVisible) placeOverlay(rightView_, false);
}

void UITextField::layoutSubviews() {
    UIKitRuntime::registerClasses();
    // Sending by class and selector name lets the runtime supply the implementation; this field is
    // the only argument.
    Runtime::shared().send<void, UITextField*>("UITextField", "layoutSubviews", this);
}

// Editing.

bool UITextField::becomeFirstResponder() {
    // Already editing counts as success, without a second round of callbacks.
    if (firstResponder_) return true;
    auto self = sharedSelf();
    if (!self || !acceptsSimulatedInput()) return false;
    // The delegate is asked before the previous field, so a refusal here leaves the other field
    // editing.
    if (auto delegate = delegate_.lock(); delegate && !delegate->textFieldShouldBeginEditing(self)) return false;
    // If the previous field refuses to end editing, this one does not begin, keeping at most one
    // editor.
    if (auto previous = currentEditor().lock(); previous && previous != self && !previous->resignFirstResponder())
        return false;
    // State and the shared editor change before the did-begin callback and editingDidBegin, so
    // both already see the field editing.
    firstResponder_ = true;
    currentEditor() = self;
    setNeedsLayout();
    if (auto delegate = delegate_.lock()) delegate->textFieldDidBeginEditing(self);
    sendActions(UIControlEvents::editingDidBegin);
    return true;
}

bool UITextField::resignFirstResponder() {
    if (!firstResponder_) return true;
    auto self = sharedSelf();
    // A field with no shared owner skips the delegate and ends editing unconditionally.
    if (self)
        if (auto delegate = delegate_.lock(); delegate && !delegate->textFieldShouldEndEditing(self)) return false;
    firstResponder_ = false;
    // The shared editor is cleared only when it is this field, so another field's editing is never
    // cleared here.
    if (currentEditor().lock() == self) currentEditor().reset();
    setNeedsLayout();
    // An unowned field ends silently: no did-end callback and no editingDidEnd.
    if (!self) return true;
    if (auto delegate = delegate_.lock()) delegate->textFieldDidEndEditing(self);
    sendActions(UIControlEvents::editingDidEnd);
    return true;
}

bool UITextField::beginEditingForInput() {
    // An editing field skips becomeFirstResponder, and a field that cannot take input never tries.
    return acceptsSimulatedInput() && (firstResponder_ || becomeFirstResponder());
}

bool UITextField::edit(NSRange range, const std::string& replacement) {
    auto self = sharedSelf();
    if (!self) return false;
    if (auto delegate = delegate_.lock(); delegate && !delegate->shouldChangeCharactersIn(self, range, replacement))
        return false;
    // The delegate may have changed the text; keep the edit inside it.
    range.location = std::min(range.location, text_.size());
    range.length = std::min(range.length, text_.size() - range.location);
    text_.replace(range.location, range.length, replacement);
    sendActions(UIControlEvents::editingChanged);
    return true;
}

void UITextField::simulateBeginEditing() {
    if (acceptsSimulatedInput()) becomeFirstResponder();
}

void UITextField::simulateEndEditing() {
    if (acceptsSimulatedInput()) resignFirstResponder();
}

void UITextField::simulateTyping(const std::string& text) {
    // Keeps the field alive if a callback drops its last other owner during the loop.
    auto keepAlive = sharedSelf();
    if (!beginEditingForInput()) return;
    for (const auto& character : TextUtilities::graphemes(text)) {
        // Re-checked for each character because a callback may end editing or disable the field
        // midway; the rest of the text is then dropped.
        if (!firstResponder_ || !acceptsSimulatedInput()) return;
        // A character the delegate refuses is skipped, and typing continues with the next one.
        edit(NSRange{text_.size(), 0}, character);
    }
}

void UITextField::simulatePaste(const std::string& text) {
    auto keepAlive = sharedSelf();
    // An empty paste is rejected before editing begins, so it does not even start editing.
    if (text.empty() || !beginEditingForInput()) return;
    edit(NSRange{text_.size(), 0}, text);
}

void UITextField::simulateDeleteBackward() {
    auto keepAlive = sharedSelf();
    if (!beginEditingForInput() || text_.empty()) return;
    const auto characters = TextUtilities::graphemes(text_);
    // Measuring the last grapheme in bytes removes a multi-byte character whole; e.g. "ab"
    // followed by a 4-byte emoji gives location 2, length 4.
    const std::size_t last = characters.back().size();
    edit(NSRange{text_.size() - last, last}, "");
}

void UITextField::simulateReturnKey() {
    auto self = sharedSelf();
    if (!self || !beginEditingForInput()) return;
    // A delegate answering false stops here: no event, and the field keeps editing.
    if (auto delegate = delegate_.lock(); delegate && !delegate->textFieldShouldReturn(self)) return;
    // Read before sending, so a target that removes itself during the event still makes the field
    // resign.
    const bool dismissesKeyboard = hasActions(UIControlEvents::editingDidEndOnExit);
    sendActions(UIControlEvents::editingDidEndOnExit);
    if (dismissesKeyboard) resignFirstResponder();
}

// Layout files.

bool UITextField::connectToOwner(const std::string& role, const std::shared_ptr<NibOwner>& owner) {
    if (role != "delegate") return UIControl::connectToOwner(role, owner);
    // The result of connecting as a delegate is returned as the result for this role.
    return NibOwner::connectAs<UITextFieldDelegate>(owner, [this](const auto& adopter) { setDelegate(adopter); });
}

bool UITextField::setValueForKey(const std::string& key, const LayoutValue& value) {
    if (key == "text") {
        // A missing value becomes the empty text, keeping text() never absent.
        setText(ControlAttributes::text(*this, key, value).value_or(""));
    } else if (key == "placeholder") {
        // Unlike text, a missing placeholder stays nullopt.
        setPlaceholder(ControlAttributes::text(*this, key, value));
    } else if (key == "textColor") {
        setTextColor(ControlAttributes::color(*this, key, value));
    } else if (key == "font") {
        setFont(ControlAttributes::font(*this, key, value));
    } else if (key == "textAlignment") {
        setTextAlignment(ControlAttributes::enumeration(*this, key, value, &textAlignmentNamed, NSTextAlignment::natural));
    } else if (key == "borderStyle") {
        setBorderStyle(ControlAttributes::enumeration(*this, key, value, &borderStyleNamed, UITextBorderStyle::none));
    } else if (key == "keyboardType") {
        setKeyboardType(ControlAttributes::enumeration(*this, key, value, &keyboardTypeNamed, UIKeyboardType::default_));
    } else if (key == "clearButtonMode") {
        setClearButtonMode(ControlAttributes::enumeration(*this, key, value, &viewModeNamed, UITextFieldViewMode::never));
    } else if (key == "leftViewMode") {
        setLeftViewMode(ControlAttributes::enumeration(*this, key, value, &viewModeNamed, UITextFieldViewMode::never));
    } else if (key == "rightViewMode") {
        setRightViewMode(ControlAttributes::enumeration(*this, key, value, &viewModeNamed, UITextFieldViewMode::never));
    } else {
        // UIControl gets the first chance; only a key it rejects is tried through the runtime, and
        // false from both marks the key unknown.
        return UIControl::setValueForKey(key, value) || UIKitRuntime::setValueForKey(*this, "UITextField", key, value);
    }
    return true;
}

}  // namespace quil_platform
