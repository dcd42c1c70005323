#pragma once

#include "platform/uikit/ActionTarget.h"
#include "platform/uikit/UITextField.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quil_platform {

// A text field that checks its input and draws its background and border by state:
//
//   disabled   the field is disabled
//   active     it is being edited
//   enabled    it is empty and has never been edited
//   inactive   it is empty after an edit ended
//   valid      it has text that the validator accepts (or there is no validator)
//   invalid    it has text that the validator refuses
//
// A state without its own colour shows the field's background colour (and keeps the layer's
// border colour). The layer takes the state's colours, `cornerRadius` and `borderWidth` at every
// state change and every style change. Create it with `make` (a field made otherwise starts
// following its editing once it is added to a view).
class FormTextField : public UITextField, public ActionTarget {
public:
    enum class State { enabled, active, inactive, valid, invalid, disabled };

    static std::shared_ptr<FormTextField> make(CGRect frame = CGRect());
    FormTextField();
    explicit FormTextField(CGRect frame);

    std::string className() const override { return "FormTextField"; }
    static void registerWithLoader();

    // Decides validity from the text; none accepts everything.
    std::function<bool(const std::string&)> inputValidator;
    bool isValid() const;
    State formState() const;

    std::optional<UIColor> currentBackgroundColor() const;
    std::optional<UIColor> currentBorderColor() const;

    // The colour the clear button is drawn in; none draws the platform's.
    const std::optional<UIColor>& clearButtonColor() const { return clearButtonColor_; }
    void setClearButtonColor(std::optional<UIColor> color) { clearButtonColor_ = color; }

    CGFloat cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(CGFloat radius);
    CGFloat borderWidth() const { return borderWidth_; }
    void setBorderWidth(CGFloat width);

    std::optional<UIColor> backgroundColorFor(State state) const;
    void setBackgroundColorFor(State state, std::optional<UIColor> color);
    std::optional<UIColor> borderColorFor(State state) const;
    void setBorderColorFor(State state, std::optional<UIColor> color);

    // The platform's names for the per-state colours.
    std::optional<UIColor> validBackgroundColor() const { return backgroundColorFor(State::valid); }
    void setValidBackgroundColor(std::optional<UIColor> c) { setBackgroundColorFor(State::valid, c); }
    std::optional<UIColor> invalidBackgroundColor() const { return backgroundColorFor(State::invalid); }
    void setInvalidBackgroundColor(std::optional<UIColor> c) { setBackgroundColorFor(State::invalid, c); }
    std::optional<UIColor> activeBackgroundColor() const { return backgroundColorFor(State::active); }
    void setActiveBackgroundColor(std::optional<UIColor> c) { setBackgroundColorFor(State::active, c); }
    std::optional<UIColor> inactiveBackgroundColor() const { return backgroundColorFor(State::inactive); }
    void setInactiveBackgroundColor(std::optional<UIColor> c) { setBackgroundColorFor(State::inactive, c); }
    std::optional<UIColor> enabledBackgroundColor() const { return backgroundColorFor(State::enabled); }
    void setEnabledBackgroundColor(std::optional<UIColor> c) { setBackgroundColorFor(State::enabled, c); }
    std::optional<UIColor> disabledBackgroundColor() const { return backgroundColorFor(State::disabled); }
    void setDisabledBackgroundColor(std::optional<UIColor> c) { setBackgroundColorFor(State::disabled, c); }

    std::optional<UIColor> activeBorderColor() const { return borderColorFor(State::active); }
    void setActiveBorderColor(std::optional<UIColor> c) { setBorderColorFor(State::active, c); }
    std::optional<UIColor> inactiveBorderColor() const { return borderColorFor(State::inactive); }
    void setInactiveBorderColor(std::optional<UIColor> c) { setBorderColorFor(State::inactive, c); }
    std::optional<UIColor> validBorderColor() const { return borderColorFor(State::valid); }
    void setValidBorderColor(std::optional<UIColor> c) { setBorderColorFor(State::valid, c); }
    std::optional<UIColor> invalidBorderColor() const { return borderColorFor(State::invalid); }
    void setInvalidBorderColor(std::optional<UIColor> c) { setBorderColorFor(State::invalid, c); }
    std::optional<UIColor> enabledBorderColor() const { return borderColorFor(State::enabled); }
    void setEnabledBorderColor(std::optional<UIColor> c) { setBorderColorFor(State::enabled, c); }
    std::optional<UIColor> disabledBorderColor() const { return borderColorFor(State::disabled); }
    void setDisabledBorderColor(std::optional<UIColor> c) { setBorderColorFor(State::disabled, c); }

    void setEnabled(bool enabled) override;
    // Puts the current state's look on the layer.
    void updateAppearance();

    // Keys: "cornerRadius", "borderWidth", "clearButtonColor" and the per-state colours by their
    // names ("validBackgroundColor", "activeBorderColor", ...); UITextField's keys.
    bool setValueForKey(const std::string& key, const LayoutValue& value) override;

protected:
    void didMoveToSuperview() override;

private:
    static constexpr std::size_t stateCount = 6;
    static std::size_t slot(State state) { return static_cast<std::size_t>(state); }
    void followEditing();

    std::optional<UIColor> clearButtonColor_;
    CGFloat cornerRadius_ = 0;
    CGFloat borderWidth_ = 0;
    std::optional<UIColor> backgroundColors_[stateCount];
    std::optional<UIColor> borderColors_[stateCount];
    bool hasEndedEditing_ = false;
};

}  // namespace quil_platform
