#pragma once

#include "quil/core/enums/RawValue.h"

#include <optional>
#include <string>

namespace quil {

// Which administration-fee formula an instalment plan uses.
enum class InstallmentEquation {
    equation1 = 1,
    equation2 = 2,
};

template <>
std::optional<InstallmentEquation> fromRaw<InstallmentEquation>(int raw);
int rawValue(InstallmentEquation value);
std::string toString(InstallmentEquation value);

}  // namespace quil
