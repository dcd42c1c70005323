/*
 * Checks a FormTextField's numeric input in two places. While typing, a ValidatorGate set as the
 * field's delegate refuses edits whose resulting text exceeds the maximum. The field's
 * inputValidator closure judges whole texts against both bounds. The gate is stored on the field
 * as an associated object under the address of validatorGateKey, so later setInputValidator calls
 * find and reuse it instead of stacking gates. Every other delegate call passes on to the delegate
 * the field had when the gate was installed.
 */
#include "platform/widgets/InputValidator.h"

#include "platform/uikit/UITextFieldDelegate.h"
#include "platform/widgets/FormTextField.h"

#include <algorithm>
#include <string>

namespace quil_platform {

namespace {

// The address names the field's associated gate.
constexpr char validatorGateKey = 0;

// Stands in front of a field's delegate: refuses the edits the validator refuses and passes
// everything else on to the delegate that was there before.
class ValidatorGate : public UITextFieldDelegate {
public:
    std::shared_ptr<const InputValidator> validator;
    // This is held weakly, so the gate never keeps the earlier delegate alive. Once that delegate
    // is gone, every should-call answers yes.
    std::weak_ptr<UITextFieldDelegate> next;

    bool textFieldShouldBeginEditing(const std::shared_ptr<UITextField>& field) override {
        auto delegate = next.lock();
        return !delegate || delegate->textFieldShouldBeginEditing(field);
    }
    void textFieldDidBeginEditing(const std::shared_ptr<UITextField>& field) override {
        if (auto delegate = next.lock()) delegate->textFieldDidBeginEditing(field);
    }
    bool textFieldShouldEndEditing(const std::shared_ptr<UITextField>& field) override {
        auto delegate = next.lock();
        return !delegate || delegate->textFieldShouldEndEditing(field);
    }
    void textFieldDidEndEditing(const std::shared_ptr<UITextField>& field) override {
        if (auto delegate = next.lock()) delegate->textFieldDidEndEditing(field);
    }
    bool shouldChangeCharactersIn(const std::shared_ptr<UITextField>& field, NSRange range,
                                  const std::string& replacement) override {
        // The validator decides first, so the next delegate is never asked about an edit that will
        // not happen.
        if (validator && !validator->validateReplacementString(replacement, field->text(), range)) return false;
        auto delegate = next.lock();
        return !delegate || delegate->shouldChangeCharactersIn(field, range, replacement);
    }
    bool textFieldShouldReturn(const std::shared_ptr<UITextField>& field) override {
        auto delegate = next.lock();
        return !delegate || delegate->textFieldShouldReturn(field);
    }
};

}  // namespace

InputValidator::InputValidator(Validation validation, ValueReader valueOf)
    : validation_(validation), valueOf_(std::move(valueOf)) {}

bool InputValidator::validateReplacementString(std::string_view replacement, std::string_view fullString,
                                               NSRange inRange) const {
    // The range is clamped to the text. Example: with text "12", location 5 and length 3 become
    // location 2 and length 0, which is an append; location 1 and length 9 become length 1.
    const std::size_t location = std::min(inRange.location, fullString.size());
    const std::size_t length = std::min(inRange.length, fullString.size() - location);
    std::string result(fullString);
    result.replace(location, length, replacement);
    // Without a maximum, every edit passes. Example: with a maximum of 100, a reader that parses
    // digits, and text "10", appending "5" gives 105 and is refused.
    if (result.empty() || !validation_.maximumValue) return true;
    return valueOf_(result) <= *validation_.maximumValue;
}

bool InputValidator::validateString(std::string_view text) const {
    // Empty text is valid without calling the reader.
    if (text.empty()) return true;
    const double value = valueOf_(text);
    if (validation_.minimumValue && value < *validation_.minimumValue) return false;
    return !validation_.maximumValue || value <= *validation_.maximumValue;
}

void setInputValidator(FormTextField& field, std::shared_ptr<const InputValidator> validator) {
    auto gate = field.associatedObjectAs<ValidatorGate>(&validatorGateKey);
    // Only the first call installs a gate and captures the current delegate as next. Later calls
    // just swap the validator.
    if (!gate) {
        gate = std::make_shared<ValidatorGate>();
        gate->next = field.delegate();
        field.setAssociatedObject(&validatorGateKey, gate);
        field.setDelegate(gate);
    }
    gate->validator = validator;
    if (validator) {
        field.inputValidator = [validator](const std::string& text) { return validator->validateString(text); };
    } else {
        // Passing nullptr leaves the gate in place without a validator, so it only forwards calls.
        field.inputValidator = nullptr;
    }
    // The field redraws so its look follows the new rule at once.
    field.updateAppearance();
}

std::shared_ptr<const InputValidator> inputValidator(const FormTextField& field) {
    auto gate = field.associatedObjectAs<ValidatorGate>(&validatorGateKey);
    // A field that was never given a validator has no gate, so it reports none.
    return gate ? gate->validator : nullptr;
}

}  // namespace quil_platform
