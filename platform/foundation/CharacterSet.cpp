/*
 * Each set is a predicate over code points kept in a std::function. Newlines are tested by fixed
 * code point ranges, and whitespace and digits by ICU's general category. Explicit members are
 * found by searching a copied string, and inversion negates a copy of another set's test.
 */
#include "platform/foundation/CharacterSet.h"

#include <unicode/uchar.h>

#include <string>

namespace quil_platform {

namespace {
bool isNewline(char32_t c) {
    // The range 0x0A to 0x0D covers line feed, vertical tab, form feed and carriage return.
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool isWhitespace(char32_t c) {
    return c == U'\t' || u_charType(static_cast<UChar32>(c)) == U_SPACE_SEPARATOR;
}
}  // namespace

CharacterSet CharacterSet::whitespaces() { return CharacterSet(isWhitespace); }

CharacterSet CharacterSet::newlines() { return CharacterSet(isNewline); }

CharacterSet CharacterSet::whitespacesAndNewlines() {
    return CharacterSet([](char32_t c) { return isWhitespace(c) || isNewline(c); });
}

CharacterSet CharacterSet::decimalDigits() {
    return CharacterSet([](char32_t c) {
        return u_charType(static_cast<UChar32>(c)) == U_DECIMAL_DIGIT_NUMBER;
    });
}

CharacterSet CharacterSet::characters(std::u32string_view members) {
    // The members are copied into the closure, so the set stays valid after the caller's view goes
    // away.
    return CharacterSet([set = std::u32string(members)](char32_t c) {
        return set.find(c) != std::u32string::npos;
    });
}

CharacterSet CharacterSet::inverted() const {
    // The test is captured by copy, so the inverted set does not depend on this object living on.
    return CharacterSet([test = test_](char32_t c) { return !test(c); });
}

bool CharacterSet::contains(char32_t codePoint) const { return test_(codePoint); }

}  // namespace quil_platform
