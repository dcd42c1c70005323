#pragma once

#include <functional>
#include <string_view>

namespace quil_platform {

// A set of Unicode code points, tested by membership, like the platform's character sets.
class CharacterSet {
public:
    // The Unicode space separators (general category Zs) and the tab; no line breaks.
    static CharacterSet whitespaces();
    // U+000A to U+000D, U+0085, and the line and paragraph separators U+2028, U+2029.
    static CharacterSet newlines();
    // The union of the two sets above.
    static CharacterSet whitespacesAndNewlines();
    // Unicode decimal digits of every script (general category Nd).
    static CharacterSet decimalDigits();
    // Exactly the given code points.
    static CharacterSet characters(std::u32string_view members);

    CharacterSet inverted() const;
    bool contains(char32_t codePoint) const;

private:
    explicit CharacterSet(std::function<bool(char32_t)> test) : test_(std::move(test)) {}

    std::function<bool(char32_t)> test_;
};

}  // namespace quil_platform
