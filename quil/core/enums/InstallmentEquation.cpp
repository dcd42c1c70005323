/*
 * Converts InstallmentEquation between raw values and text. fromRaw accepts only 1 and 2 and gives
 * nothing for 0 or any other int; toString returns "equation1" or "equation2", or the number as
 * text for a value no case matches.
 */
#include "quil/core/enums/InstallmentEquation.h"

namespace quil {

template <>
std::optional<InstallmentEquation> fromRaw<InstallmentEquation>(int raw) {
    if (raw < rawValue(InstallmentEquation::equation1) || raw > rawValue(InstallmentEquation::equation2)) return std::nullopt;
    return static_cast<InstallmentEquation>(raw);
}

int rawValue(InstallmentEquation value) { return static_cast<int>(value); }

std::string toString(InstallmentEquation value) {
    switch (value) {
        case InstallmentEquation::equation1: return "equation1";
        case InstallmentEquation::equation2: return "equation2";
    }
    return std::to_string(rawValue(value));
}

}  // namespace quil
