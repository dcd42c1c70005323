#pragma once

#include <optional>

namespace quil_platform {

// The bounds a validated text field's value must keep (FormTextField's Validation). A bound that
// is not set does not apply.
struct Validation {
    std::optional<double> minimumValue;
    std::optional<double> maximumValue;
};

}  // namespace quil_platform
