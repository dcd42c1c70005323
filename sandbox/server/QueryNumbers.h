#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace sandbox {

// A query value that is a whole decimal number and nothing else.
inline std::optional<long long> integerValue(std::string_view text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace sandbox
