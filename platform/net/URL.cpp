#include "platform/net/URL.h"

#include <cctype>

namespace {

bool isAsciiAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
bool isUnreserved(char c) {
    return isAsciiAlpha(c) || isAsciiDigit(c) || c == '-' || c == '.' || c == '_' || c == '~';
}
bool isSubDelimiter(char c) {
    return std::string_view("!$&'()*+,;=").find(c) != std::string_view::npos;
}
bool isPathCharacter(char c) { return isUnreserved(c) || isSubDelimiter(c) || c == ':' || c == '@' || c == '/'; }

// Characters that never appear unescaped in a URL: controls, blank, non-ASCII and the unsafe set.
bool isForbidden(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte >= 0x7F || std::string_view("\"<>\\^`{|}").find(c) != std::string_view::npos;
}

bool hasValidEscapesAndCharacters(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isForbidden(text[i])) return false;
        if (text[i] == '%' && (i + 2 >= text.size() || !isHexDigit(text[i + 1]) || !isHexDigit(text[i + 2])))
            return false;
    }
    return true;
}

bool isValidScheme(std::string_view scheme) {
    if (scheme.empty() || !isAsciiAlpha(scheme.front())) return false;
    for (char c : scheme)
        if (!isAsciiAlpha(c) && !isAsciiDigit(c) && c != '+' && c != '-' && c != '.') return false;
    return true;
}

std::string percentEscape(std::string_view text, bool (*keep)(char), bool keepEscapes = false) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool isEscape = c == '%' && i + 2 < text.size() && isHexDigit(text[i + 1]) && isHexDigit(text[i + 2]);
        if (keep(c) || (keepEscapes && isEscape)) {
            out += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 0x0F];
        }
    }
    return out;
}

// Splits "host[:port]" (after any "userinfo@"); IPv6 hosts come in brackets.
bool parseAuthority(std::string_view authority, std::string& host, std::optional<int>& port) {
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::string_view portText;
    if (!authority.empty() && authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) return false;
        host = std::string(authority.substr(1, close - 1));
        const auto rest = authority.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return false;
            portText = rest.substr(1);
        }
    } else {
        const auto colon = authority.find(':');
        host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
    }
    if (host.empty()) return false;
    if (portText.empty()) return true;
    if (portText.size() > 5) return false;
    int value = 0;
    for (char c : portText) {
        if (!isAsciiDigit(c)) return false;
        value = value * 10 + (c - '0');
    }
    if (value > 65535) return false;
    port = value;
    return true;
}

}  // namespace

std::optional<URL> URL::parse(std::string_view text) {
    if (!hasValidEscapesAndCharacters(text)) return std::nullopt;
    const auto schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos || !isValidScheme(text.substr(0, schemeEnd))) return std::nullopt;
    URL url;
    url.scheme_ = std::string(text.substr(0, schemeEnd));
    std::string_view rest = text.substr(schemeEnd + 3);
    if (const auto hash = rest.find('#'); hash != std::string_view::npos) {
        url.fragment_ = std::string(rest.substr(hash + 1));
        rest = rest.substr(0, hash);
    }
    if (const auto question = rest.find('?'); question != std::string_view::npos) {
        url.query_ = std::string(rest.substr(question + 1));
        rest = rest.substr(0, question);
    }
    const auto slash = rest.find('/');
    url.authority_ = std::string(rest.substr(0, slash));
    if (slash != std::string_view::npos) url.path_ = std::string(rest.substr(slash));
    if (!parseAuthority(url.authority_, url.host_, url.port_)) return std::nullopt;
    url.text_ = std::string(text);
    return url;
}

void URL::rebuildText() {
    text_ = scheme_ + "://" + authority_ + path_;
    if (query_) text_ += "?" + *query_;
    if (fragment_) text_ += "#" + *fragment_;
}

URL URL::appendingPathComponent(std::string_view component) const {
    std::string_view base = path_;
    while (!base.empty() && base.back() == '/') base.remove_suffix(1);
    while (!component.empty() && component.front() == '/') component.remove_prefix(1);
    URL result = *this;
    result.path_ = std::string(base) + "/" + percentEscape(component, isPathCharacter, true);
    result.rebuildText();
    return result;
}

URL URL::appendingQuery(std::string_view encodedQuery) const {
    if (encodedQuery.empty()) return *this;
    URL result = *this;
    if (!query_ || query_->empty())
        result.query_ = std::string(encodedQuery);
    else
        result.query_ = *query_ + "&" + std::string(encodedQuery);
    result.rebuildText();
    return result;
}

std::string URL::percentEncodePathSegment(std::string_view segment) { return percentEscape(segment, isUnreserved); }
