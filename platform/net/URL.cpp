#include "platform/net/URL.h"

#include <cctype>

namespace quil_platform {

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

// A '%' must be followed by two hex digits, so "%4" at the end or "%zz" rejects the whole text, as
// does any space or non-ASCII byte.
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

// With keepEscapes, an existing "%XX" is copied as is instead of its '%' becoming "%25", so text
// that is already escaped is not escaped twice.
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

// Finds the host of an authority ("[userinfo@]host[:port]", IPv6 hosts in brackets) that starts
// at `offset` of the URL text.
bool parseAuthority(std::string_view authority, std::size_t offset, std::size_t& hostStart, std::size_t& hostLength,
                    std::optional<int>& port) {
    // The last '@' ends any userinfo, so the host offset moves past it.
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
        offset += at + 1;
    }
    std::string_view host;
    std::string_view portText;
    if (!authority.empty() && authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) return false;
        // The brackets are excluded: "[::1]" gives host "::1", starting one past the '['.
        host = authority.substr(1, close - 1);
        hostStart = offset + 1;
        const auto rest = authority.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return false;
            portText = rest.substr(1);
        }
    } else {
        const auto colon = authority.find(':');
        host = authority.substr(0, colon);
        hostStart = offset;
        if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
    }
    hostLength = host.size();
    if (host.empty()) return false;
    // A trailing colon with no digits, as in "h:", is accepted with no port.
    if (portText.empty()) return true;
    // Allowing at most five digits keeps the sum from overflowing int before the 65535 check.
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
    url.scheme_ = Range{0, schemeEnd};
    const std::size_t authorityStart = schemeEnd + 3;
    std::size_t end = text.size();
    if (const auto hash = text.find('#', authorityStart); hash != std::string_view::npos) {
        url.fragment_ = Range{hash + 1, end - hash - 1};
        end = hash;
    }
    if (const auto question = text.substr(0, end).find('?', authorityStart); question != std::string_view::npos) {
        url.query_ = Range{question + 1, end - question - 1};
        end = question;
    }
    const auto slash = text.substr(0, end).find('/', authorityStart);
    const std::size_t authorityEnd = slash == std::string_view::npos ? end : slash;
    url.path_ = Range{authorityEnd, end - authorityEnd};
    if (!parseAuthority(text.substr(authorityStart, authorityEnd - authorityStart), authorityStart, url.host_.start,
                        url.host_.length, url.port_))
        return std::nullopt;
    url.text_ = std::string(text);
    return url;
}

void URL::splice(std::size_t position, std::size_t replaced, std::string_view text) {
    text_.replace(position, replaced, text);
    // Ranges that start at or after the end of the replaced span move by the change in size;
    // scheme, host and path start before it and keep their offsets.
    const std::size_t oldEnd = position + replaced;
    auto shift = [&](std::optional<Range>& range) {
        if (range && range->start >= oldEnd) range->start = range->start - replaced + text.size();
    };
    shift(query_);
    shift(fragment_);
}

URL URL::appendingPathComponent(std::string_view component) const {
    // Trimming slashes on both sides joins the parts with exactly one: path "/v1/" and "/users"
    // give "/v1/users".
    std::string_view base = path();
    while (!base.empty() && base.back() == '/') base.remove_suffix(1);
    while (!component.empty() && component.front() == '/') component.remove_prefix(1);
    std::string newPath;
    newPath.reserve(base.size() + 1 + component.size());
    newPath.append(base).append("/").append(percentEscape(component, isPathCharacter, true));
    URL result = *this;
    result.splice(path_.start, path_.length, newPath);
    result.path_.length = newPath.size();
    return result;
}

URL URL::appendingQuery(std::string_view encodedQuery) const {
    if (encodedQuery.empty()) return *this;
    URL result = *this;
    if (!query_) {
        result.splice(path_.end(), 0, std::string("?").append(encodedQuery));
        // The new query starts just past the inserted '?', at the unchanged path end plus one.
        result.query_ = Range{path_.end() + 1, encodedQuery.size()};
        return result;
    }
    // An existing but empty query, as in "h/?", takes the pairs without a leading '&'; otherwise
    // "x=1" plus "y=2" gives "x=1&y=2".
    const std::string joined = query_->length == 0 ? std::string(encodedQuery) : std::string("&").append(encodedQuery);
    result.splice(query_->end(), 0, joined);
    result.query_ = Range{query_->start, query_->length + joined.size()};
    return result;
}

// Only unreserved characters survive, so '/' becomes "%2F" and '%' itself becomes "%25".
std::string URL::percentEncodePathSegment(std::string_view segment) { return percentEscape(segment, isUnreserved); }

}  // namespace quil_platform
