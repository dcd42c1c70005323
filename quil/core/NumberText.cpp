/*
 * Formats and reads the amount texts declared in NumberText. groupedWhole rounds a value with
 * "%.0f" and passes the digits to groupingThousands, which adds commas only to text of plain
 * decimal form. plainDecimal writes the shortest digits that read back to the same double.
 * typedAmount turns Arabic-Indic digits into Western ones, pads a bare point with a zero and then
 * parses the text strictly. arabicDigits does the opposite digit mapping, but only after a
 * grouped-number check. The helpers share one digit counter, used with an ASCII digit test for
 * byte text and with a test that accepts both digit sets for code-point text.
 */
#include "quil/core/NumberText.h"

#include "quil/core/PlatformNames.h"

#include "platform/foundation/TextUtilities.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>
#include <system_error>

namespace quil {

namespace {

// The ten Arabic-Indic digits follow one another from this code point, so a digit's value is its
// offset from it.
constexpr char32_t arabicIndicZero = U'\u0660';

bool isWesternDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool isArabicIndicDigit(char32_t c) { return c >= arabicIndicZero && c <= arabicIndicZero + 9; }
bool isAnyDigit(char32_t c) { return isWesternDigit(c) || isArabicIndicDigit(c); }

// Counts consecutive digits starting at `from`; it returns 0 when `from` is at or past the end, so
// callers may pass the index one beyond a separator or point.
template <typename Text, typename IsDigit>
std::size_t countDigits(const Text& text, std::size_t from, IsDigit isDigit) {
    std::size_t at = from;
    while (at < text.size() && isDigit(text[at])) ++at;
    return at - from;
}

// [+-]digits[.digits] in ASCII; where the whole part ends and whether the text has that form.
bool isPlainDecimal(std::string_view text, std::size_t& wholeStart, std::size_t& wholeEnd) {
    // A leading sign moves the whole part to start at 1; a lone "+" then has no digits and fails
    // at the next check.
    wholeStart = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const std::size_t wholeDigits = countDigits(text, wholeStart, isDigit);
    if (wholeDigits == 0) return false;
    wholeEnd = wholeStart + wholeDigits;
    if (wholeEnd == text.size()) return true;
    if (text[wholeEnd] != '.') return false;
    const std::size_t fractionDigits = countDigits(text, wholeEnd + 1, isDigit);
    // A point must be followed by at least one digit and then the end of the text, so "12." and
    // "12.5x" both fail.
    return fractionDigits > 0 && wholeEnd + 1 + fractionDigits == text.size();
}

// Digits without separators, or 1-3 digits followed by ",ddd" groups; `at` moves past them.
bool readGroupedWholePart(const std::u32string& text, std::size_t& at) {
    const std::size_t leading = countDigits(text, at, isAnyDigit);
    if (leading == 0) return false;
    at += leading;
    if (at == text.size() || text[at] != U',') return true;
    // Only a first group of one to three digits may be followed by separators: "1,234" passes,
    // "1234,567" fails.
    if (leading > 3) return false;
    while (at < text.size() && text[at] == U',') {
        if (countDigits(text, at + 1, isAnyDigit) < 3) return false;
        // Steps over the comma and its three digits; a digit right after them means the group had
        // four or more, as in "1,2345", which fails.
        at += 4;
        if (at < text.size() && isAnyDigit(text[at])) return false;
    }
    return true;
}

bool readsAsGroupedNumber(const std::u32string& text) {
    std::size_t at = (!text.empty() && (text[0] == U'+' || text[0] == U'-')) ? 1 : 0;
    if (!readGroupedWholePart(text, at)) return false;
    if (at == text.size()) return true;
    if (text[at] != U'.') return false;
    const std::size_t fractionDigits = countDigits(text, at + 1, isAnyDigit);
    return fractionDigits > 0 && at + 1 + fractionDigits == text.size();
}

// The text with Arabic-Indic digits made Western; false when it holds any other non-ASCII letter.
bool westernDigits(std::string_view text, std::string& out) {
    if (!TextUtilities::isValidUtf8(text)) return false;
    for (char32_t c : TextUtilities::codePoints(text)) {
        if (isArabicIndicDigit(c)) {
            // The offset from Arabic-Indic zero gives the Western digit, so U+0663 becomes '3'.
            out += static_cast<char>('0' + (c - arabicIndicZero));
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string NumberText::groupedWhole(double value) {
    if (!std::isfinite(value)) return "";
    // The first call with a null buffer only measures the text. The second writes into a string of
    // that size, and the +1 lets snprintf's terminator land on the string's own trailing null.
    const int length = std::snprintf(nullptr, 0, "%.0f", value);
    if (length <= 0) return "";
    std::string whole(static_cast<std::size_t>(length), '\0');
    std::snprintf(whole.data(), whole.size() + 1, "%.0f", value);
    return groupingThousands(whole);
}

std::string NumberText::groupingThousands(std::string_view number) {
    std::size_t wholeStart = 0;
    std::size_t wholeEnd = 0;
    if (!isPlainDecimal(number, wholeStart, wholeEnd)) return std::string(number);
    std::string grouped(number.substr(0, wholeStart));
    for (std::size_t at = wholeStart; at < wholeEnd; ++at) {
        // A comma goes before each digit that has a multiple of three digits to its right, never
        // before the first digit: for "1234567" commas precede the 2 and the 5, giving
        // "1,234,567".
        if (at > wholeStart && (wholeEnd - at) % 3 == 0) grouped += ',';
        grouped += number[at];
    }
    grouped += number.substr(wholeEnd);
    return grouped;
}

std::string NumberText::plainDecimal(double value) {
    if (!std::isfinite(value)) return "";
    const double magnitude = std::fabs(value);
    // Zero is taken as fixed so that it comes out "0.0" rather than in exponent form.
    const bool fixed = magnitude == 0 || (magnitude >= 1e-4 && magnitude < 1e16);
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, fixed ? std::chars_format::fixed : std::chars_format::scientific);
    std::string text(buffer, written.ptr);
    // Fixed output of a whole number has no point (1500 writes "1500"), so ".0" is appended;
    // scientific output is left as written.
    if (fixed && text.find('.') == std::string::npos) text += ".0";
    return text;
}

double NumberText::typedAmount(std::string_view text) {
    std::string western;
    std::size_t wholeStart = 0;
    std::size_t wholeEnd = 0;
    if (!westernDigits(text, western)) return 0;
    // ".5" and "5." are amounts too: give each side of the point a digit before the strict check.
    std::string checked = western;
    const std::size_t point = checked.find('.');
    if (point != std::string::npos) {
        const bool digitBefore = point > 0 && checked[point - 1] >= '0' && checked[point - 1] <= '9';
        const bool digitAfter = point + 1 < checked.size() && checked[point + 1] >= '0' && checked[point + 1] <= '9';
        // A point with a digit on neither side, as in a lone ".", reads as 0.
        if (!digitBefore && !digitAfter) return 0;
        // ".5" becomes "0.5" and "5." becomes "5.0"; only the first point is padded, so "1.2.3"
        // still fails the strict check below.
        if (!digitBefore) checked.insert(point, "0");
        if (!digitAfter) checked += '0';
    }
    if (!isPlainDecimal(checked, wholeStart, wholeEnd)) return 0;
    if (checked[0] == '-') return 0;  // an amount a person types is never negative
    // from_chars does not take a leading '+', so parsing starts after it; the check below then
    // requires every remaining character to be consumed.
    const char* first = checked.data() + (checked[0] == '+' ? 1 : 0);
    const char* last = checked.data() + checked.size();
    double amount = 0;
    const auto [end, error] = std::from_chars(first, last, amount, std::chars_format::fixed);
    if (error != std::errc() || end != last || !std::isfinite(amount)) return 0;
    return amount;
}

std::string NumberText::arabicDigits(std::string_view grouped) {
    if (!TextUtilities::isValidUtf8(grouped)) return std::string(grouped);
    std::u32string codePoints = TextUtilities::codePoints(grouped);
    // Text that is not a grouped number, such as words or "1234,5", is returned byte for byte.
    if (!readsAsGroupedNumber(codePoints)) return std::string(grouped);
    for (char32_t& c : codePoints) {
        // Arabic-Indic digits already present are left alone, so text mixing both digit sets comes
        // out entirely in Arabic-Indic digits.
        if (isWesternDigit(c)) c = arabicIndicZero + (c - U'0');
    }
    return TextUtilities::utf8(codePoints);
}

}  // namespace quil
