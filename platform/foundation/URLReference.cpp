/*
 * Checks a link text against a character rule and an optional scheme prefix, then keeps the text
 * unchanged with the scheme's length, so scheme() slices it without parsing again. Only the
 * characters and the scheme are checked; host and path are not examined.
 */
#include "platform/foundation/URLReference.h"

namespace quil_platform {

namespace {

constexpr std::string_view unsafeCharacters = " \"<>\\^`{|}";
constexpr std::string_view hexDigits = "0123456789abcdefABCDEF";

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isPrintableSafe(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Excludes control bytes, space, DEL and every byte from 0x80 up, as well as the unsafe set.
    return byte > 0x20 && byte < 0x7F && unsafeCharacters.find(c) == std::string_view::npos;
}

bool startsEscape(std::string_view text, std::size_t at) {
    // at + 2 < size makes sure both digits exist: a trailing "%4" fails.
    return at + 2 < text.size() && hexDigits.find(text[at + 1]) != std::string_view::npos &&
           hexDigits.find(text[at + 2]) != std::string_view::npos;
}

bool hasOnlyLinkCharacters(std::string_view text) {
    bool seenFragment = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (!isPrintableSafe(c)) return false;
        if (c == '%' && !startsEscape(text, at)) return false;
        if (c == '#') {
            if (seenFragment) return false;
            seenFragment = true;
        }
    }
    return true;
}

// A scheme: a letter, then letters, digits, "+", "-" or ".".
bool isScheme(std::string_view text) {
    if (text.empty() || !isLetter(text.front())) return false;
    for (char c : text)
        if (!isLetter(c) && !isDigit(c) && c != '+' && c != '-' && c != '.') return false;
    return true;
}

}  // namespace

std::optional<URLReference> URLReference::parse(std::string_view text) {
    if (text.empty() || !hasOnlyLinkCharacters(text)) return std::nullopt;
    const std::size_t colon = text.find(':');
    const std::size_t firstDelimiter = text.find_first_of("/?#");
    std::size_t schemeLength = 0;
    if (colon != std::string_view::npos && colon < firstDelimiter) {
        // A leading colon gives an empty part, which is not a scheme, so schemeLength_ is 0 only
        // when there is no colon ahead of a delimiter.
        if (!isScheme(text.substr(0, colon))) return std::nullopt;
        schemeLength = colon;
    }
    return URLReference(std::string(text), schemeLength);
}

std::optional<std::string_view> URLReference::scheme() const {
    if (schemeLength_ == 0) return std::nullopt;
    return std::string_view(text_).substr(0, schemeLength_);
}

}  // namespace quil_platform
