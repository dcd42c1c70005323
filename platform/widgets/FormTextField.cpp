/*
 * Colors a text field by a form state worked out from whether it is enabled, whether it is being
 * edited, its text and its validator. The constructor declares three named actions, and each one
 * recomputes the appearance. followEditing wires these actions to the editing events, but only
 * once a shared_ptr owns the field; make does this at once, and didMoveToSuperview does it again
 * later. updateAppearance writes the corner radius, border width and state colors to the layer,
 * and every setter and layout key ends in it.
 */
#include "platform/widgets/FormTextField.h"

#include "platform/uikit/ControlAttributes.h"
#include "platform/uikit/LayoutLoader.h"

#include <utility>

namespace quil_platform {

namespace {

// The constructor declares handlers under these action names, and followEditing points the editing
// events at them.
constexpr const char* beganEditing = "formTextFieldBeganEditing";
constexpr const char* formChangedText = "formTextFieldChangedText";
constexpr const char* formEndedEditing = "formTextFieldEndedEditing";

struct StateColorKey {
    const char* key;
    FormTextField::State state;
    bool border;
};

// Maps each layout key to the state it colors and to whether it sets the border color or the
// background color.
constexpr StateColorKey stateColorKeys[] = {
    {"validBackgroundColor", FormTextField::State::valid, false},
    {"invalidBackgroundColor", FormTextField::State::invalid, false},
    {"activeBackgroundColor", FormTextField::State::active, false},
    {"inactiveBackgroundColor", FormTextField::State::inactive, false},
    {"enabledBackgroundColor", FormTextField::State::enabled, false},
    {"disabledBackgroundColor", FormTextField::State::disabled, false},
    {"validBorderColor", FormTextField::State::valid, true},
    {"invalidBorderColor", FormTextField::State::invalid, true},
    {"activeBorderColor", FormTextField::State::active, true},
    {"inactiveBorderColor", FormTextField::State::inactive, true},
    {"enabledBorderColor", FormTextField::State::enabled, true},
    {"disabledBorderColor", FormTextField::State::disabled, true},
};

}  // namespace

std::shared_ptr<FormTextField> FormTextField::make(CGRect frame) {
    auto field = std::make_shared<FormTextField>(frame);
    // Wiring happens here because, while the constructor runs, no shared_ptr owns the field yet
    // and weak_from_this is empty.
    field->followEditing();
    return field;
}

FormTextField::FormTextField() : FormTextField(CGRect()) {}

FormTextField::FormTextField(CGRect frame) : UITextField(frame) {
    declareAction(beganEditing, [this](const std::shared_ptr<UIView>&) { updateAppearance(); });
    declareAction(formChangedText, [this](const std::shared_ptr<UIView>&) { updateAppearance(); });
    declareAction(formEndedEditing, [this](const std::shared_ptr<UIView>&) {
        // Latches: once editing has ended, an empty field reads as inactive instead of enabled.
        hasEndedEditing_ = true;
        updateAppearance();
    });
}

void FormTextField::registerWithLoader() {
    // Builds through make, so fields loaded from layout files are wired to the editing events from
    // the start.
    LayoutLoader::registerFactory("FormTextField", [] { return make(); });
}

void FormTextField::followEditing() {
    auto self = std::static_pointer_cast<FormTextField>(weak_from_this().lock());
    // Nothing is wired while no shared_ptr owns the field.
    if (!self) return;
    std::shared_ptr<ActionTarget> target = self;
    addTarget(target, beganEditing, UIControlEvents::editingDidBegin);
    addTarget(target, formChangedText, UIControlEvents::editingChanged);
    addTarget(target, formEndedEditing, UIControlEvents::editingDidEnd);
}

void FormTextField::didMoveToSuperview() {
    UITextField::didMoveToSuperview();
    // Covers fields created with std::make_shared directly, whose events get wired when they first
    // join a superview.
    followEditing();
}

// With no validator, any text counts as valid.
bool FormTextField::isValid() const { return !inputValidator || inputValidator(text()); }

// Checked in order: disabled, then editing, then empty, then the validator. An enabled field that
// is not being edited, holds "ab" and fails its validator is invalid; the same field emptied after
// an edit is inactive.
FormTextField::State FormTextField::formState() const {
    if (!isEnabled()) return State::disabled;
    if (isEditing()) return State::active;
    if (text().empty()) return hasEndedEditing_ ? State::inactive : State::enabled;
    return isValid() ? State::valid : State::invalid;
}

std::optional<UIColor> FormTextField::currentBackgroundColor() const {
    // Falls back to the view's own background color when the state has no color; border colors
    // have no fallback.
    if (auto color = backgroundColorFor(formState())) return color;
    return backgroundColor();
}

std::optional<UIColor> FormTextField::currentBorderColor() const { return borderColorFor(formState()); }

std::optional<UIColor> FormTextField::backgroundColorFor(State state) const { return backgroundColors_[slot(state)]; }

void FormTextField::setBackgroundColorFor(State state, std::optional<UIColor> color) {
    backgroundColors_[slot(state)] = color;
    updateAppearance();
}

std::optional<UIColor> FormTextField::borderColorFor(State state) const { return borderColors_[slot(state)]; }

void FormTextField::setBorderColorFor(State state, std::optional<UIColor> color) {
    borderColors_[slot(state)] = color;
    updateAppearance();
}

void FormTextField::setCornerRadius(CGFloat radius) {
    cornerRadius_ = radius;
    updateAppearance();
}

void FormTextField::setBorderWidth(CGFloat width) {
    borderWidth_ = width;
    updateAppearance();
}

void FormTextField::setEnabled(bool enabled) {
    UITextField::setEnabled(enabled);
    updateAppearance();
}

void FormTextField::updateAppearance() {
    layer()->cornerRadius = cornerRadius_;
    layer()->borderWidth = borderWidth_;
    const auto background = currentBackgroundColor();
    // With no state color and no view background, the layer background is cleared.
    layer()->backgroundColor = background ? std::optional<CGColor>(background->cgColor()) : std::nullopt;
    // Written only when the state has a border color, so the layer keeps its previous border color
    // in a state without one.
    if (auto border = currentBorderColor()) layer()->borderColor = border->cgColor();
}

bool FormTextField::setValueForKey(const std::string& key, const LayoutValue& value) {
    if (key == "cornerRadius") {
        // A value that is not a number gives 0 and is not reported.
        setCornerRadius(value.asNumber().value_or(0));
        return true;
    }
    if (key == "borderWidth") {
        setBorderWidth(value.asNumber().value_or(0));
        return true;
    }
    if (key == "clearButtonColor") {
        setClearButtonColor(ControlAttributes::color(*this, key, value));
        return true;
    }
    // Scans the twelve entries and stops at the first key that matches.
    for (const auto& entry : stateColorKeys) {
        if (key != entry.key) continue;
        auto color = ControlAttributes::color(*this, key, value);
        if (entry.border)
            setBorderColorFor(entry.state, color);
        else
            setBackgroundColorFor(entry.state, color);
        return true;
    }
    // Any key not handled above goes to UITextField.
    return UITextField::setValueForKey(key, value);
}

}  // namespace quil_platform
