/*
 * Decodes URL-encoded text. percentDecode turns each valid "%XX" escape into its byte and, when
 * asked, turns "+" into a blank. decode splits the text at "&" and each pair at its first "=",
 * then decodes key and value with "+" as a blank.
 */
#include "sandbox/server/FormText.h"

namespace sandbox {

namespace {

// -1 marks a character that is not a hex digit.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string FormText::percentDecode(std::string_view text, bool plusIsBlank) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Both hex digits must exist and be valid: "%20" becomes a blank, while "%zz" and a
        // trailing "%4" are copied unchanged.
        if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            // Skips the two digits; the loop's own increment then moves past the escape.
            i += 2;
        } else {
            out += (plusIsBlank && c == '+') ? ' ' : c;
        }
    }
    return out;
}

FormText::Pairs FormText::decode(std::string_view text) {
    Pairs pairs;
    while (!text.empty()) {
        const auto end = text.find('&');
        const std::string_view pair = text.substr(0, end);
        // Empty pairs, as from "a=1&&b=2" or a trailing "&", are skipped.
        if (!pair.empty()) {
            const auto equals = pair.find('=');
            const auto key = pair.substr(0, equals);
            // Only the first "=" splits, so "a=b=c" gives ("a", "b=c"); a pair without "=", such
            // as "flag", gives an empty value.
            const auto value = equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
            pairs.emplace_back(percentDecode(key, true), percentDecode(value, true));
        }
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return pairs;
}

}  // namespace sandbox
