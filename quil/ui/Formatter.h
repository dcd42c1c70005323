#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "quil/core/PlatformNames.h"

namespace quil {

// Thousands-separated number text.
class Formatter {
public:
    // One shared formatter, made on first use and never changed: decimal style, locale "en_US"
    // ("," between groups of three digits, "." before at most three fraction digits, rounded half
    // to even).
    static const NumberFormatter& withSeparator();
};

// The shared formatter's text for the value, or the empty text when it gives none.
std::string formattedWithSeparator(double value);
std::string formattedWithSeparator(std::int64_t value);
// An unsigned value above the signed 64-bit range, every digit kept.
std::string formattedBeyondSignedRange(std::uint64_t value);
template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, std::int64_t>)
std::string formattedWithSeparator(T value) {
    if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)) {
        if (value > static_cast<T>(std::numeric_limits<std::int64_t>::max()))
            return formattedBeyondSignedRange(static_cast<std::uint64_t>(value));
    }
    return formattedWithSeparator(static_cast<std::int64_t>(value));
}
inline std::string formattedWithSeparator(float value) { return formattedWithSeparator(static_cast<double>(value)); }

}  // namespace quil
