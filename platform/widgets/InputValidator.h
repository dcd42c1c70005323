#pragma once

#include "platform/uikit/NSRange.h"
#include "platform/widgets/Validation.h"

#include <functional>
#include <memory>
#include <string_view>

namespace quil_platform {

class FormTextField;

// Checks a FormTextField's input against a Validation (FormTextField's InputValidator). Texts are
// read as numbers by the reader the field's owner gives, so the bound holds for whatever the owner
// counts as a number:
//
//   Validation validation;
//   validation.minimumValue = 0;
//   validation.maximumValue = total * 0.8;
//   setInputValidator(*field, std::make_shared<InputValidator>(validation, readAmount));
class InputValidator {
public:
    using ValueReader = std::function<double(std::string_view text)>;

    InputValidator(Validation validation, ValueReader valueOf);

    const Validation& validation() const { return validation_; }

    // Whether replacing `inRange` (bytes) of `fullString` by `replacement` may happen: an edit
    // that leaves the field empty may, any other only when the new text's value is not above the
    // maximum. The minimum is not checked while typing (a person types "5" on the way to "50").
    bool validateReplacementString(std::string_view replacement, std::string_view fullString, NSRange inRange) const;
    // Whether a whole text is valid: empty, or a value within both bounds.
    bool validateString(std::string_view text) const;

private:
    Validation validation_;
    ValueReader valueOf_;
};

// Gives `field` its validator: the field's validity follows validateString, and an edit that
// validateReplacementString refuses does not happen (the text stays and no editingChanged is
// sent). Setting another replaces it; nullptr removes it. The check sits in front of the field's
// delegate, which is asked next, so set a delegate of one's own before the validator.
void setInputValidator(FormTextField& field, std::shared_ptr<const InputValidator> validator);
std::shared_ptr<const InputValidator> inputValidator(const FormTextField& field);

}  // namespace quil_platform
