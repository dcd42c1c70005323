/*
 * Recognises numbers written in Western or Arabic-Indic digits with a small scanner over code
 * points, and converts their digits between the two scripts. parsesAsNumber moves one index
 * through the text in order: optional sign, whole part, optional fraction, then end of text. The
 * converters run that check first and map digits only when it passes, by their offset from the
 * chosen zero.
 */
#include "quil/core/localization/DigitConversion.h"

#include "platform/foundation/TextUtilities.h"
#include "quil/core/PlatformNames.h"

#include <cstddef>

namespace quil {

namespace {

constexpr char32_t arabicZero = U'\u0660';
constexpr char32_t arabicNine = U'\u0669';
constexpr char32_t arabicDecimalSeparator = U'\u066B';
constexpr char32_t arabicGroupingSeparator = U'\u066C';

bool isDigit(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= arabicZero && c <= arabicNine); }
bool isGroupingSeparator(char32_t c) { return c == U',' || c == arabicGroupingSeparator; }
bool isDecimalSeparator(char32_t c) { return c == U'.' || c == arabicDecimalSeparator; }

// Consumes digits from `at`; false when there is none.
bool readDigits(const std::u32string& text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && isDigit(text[at])) ++at;
    return at > start;
}

// Digits with grouping separators between them; may be empty.
bool readWholePart(const std::u32string& text, std::size_t& at, bool& hasDigits) {
    hasDigits = readDigits(text, at);
    // Having no leading digits is accepted here, as in ".5"; the caller then requires a fraction.
    if (!hasDigits) return true;
    while (at < text.size() && isGroupingSeparator(text[at])) {
        ++at;
        // A separator must be followed by digits, so "1,,5" and "1," fail.
        if (!readDigits(text, at)) return false;
    }
    return true;
}

std::string replacingDigits(const std::string& text, char32_t fromZero, char32_t toZero) {
    std::u32string codePoints = TextUtilities::codePoints(text);
    for (char32_t& c : codePoints) {
        // The mapping works by offset: with fromZero at U+0660, U+0663 becomes '0' + 3, which is
        // '3'. Separators and signs fall outside the range and stay.
        if (c >= fromZero && c <= fromZero + 9) c = toZero + (c - fromZero);
    }
    return TextUtilities::utf8(codePoints);
}

}  // namespace

bool parsesAsNumber(const std::string& text) {
    // Invalid UTF-8 is rejected before the text is decoded into code points.
    if (!TextUtilities::isValidUtf8(text)) return false;
    const std::u32string codePoints = TextUtilities::codePoints(text);
    std::size_t at = 0;
    if (at < codePoints.size() && (codePoints[at] == U'+' || codePoints[at] == U'-')) ++at;
    bool hasWholeDigits = false;
    if (!readWholePart(codePoints, at, hasWholeDigits)) return false;
    bool hasFraction = false;
    if (at < codePoints.size() && isDecimalSeparator(codePoints[at])) {
        ++at;
        hasFraction = readDigits(codePoints, at);
        // A separator with no digits after it fails, which is why "1." is rejected.
        if (!hasFraction) return false;
    }
    // A lone sign yields no digits and fails. "12 kg" fails because scanning stops at the blank,
    // short of the end.
    return (hasWholeDigits || hasFraction) && at == codePoints.size();
}

std::string arabicNumberToEnglish(const std::string& text) {
    if (!parsesAsNumber(text)) return text;
    return replacingDigits(text, arabicZero, U'0');
}

std::string englishNumberToArabic(const std::string& text) {
    if (!parsesAsNumber(text)) return text;
    return replacingDigits(text, U'0', arabicZero);
}

}  // namespace quil
