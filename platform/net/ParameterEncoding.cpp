/*
 * Flattens nested parameter values into escaped key=value pairs and puts them either in the URL
 * query or in a form body. collectPairs walks lists and dictionaries recursively and builds
 * bracketed keys before anything is escaped. query joins the pairs with "&", and encodeURL picks
 * the URL or the body by HTTP method.
 */
#include "platform/net/ParameterEncoding.h"

#include <utility>
#include <vector>

namespace quil_platform {

namespace {

using Pair = std::pair<std::string, std::string>;

// Besides the unreserved characters, '/' and '?' stay literal. '&', '=', '+' and brackets are
// escaped, so a key or value can never split a pair.
bool staysUnescaped(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/' || c == '?';
}

void collectPairs(const std::string& key, const ParameterValue& value, std::vector<Pair>& pairs) {
    switch (value.kind()) {
        case ParameterValue::Kind::list:
            // Each list element repeats the same key: {"ids": [1, 2]} gives
            // "ids%5B%5D=1&ids%5B%5D=2".
            for (const auto& element : value.asList()) collectPairs(key + "[]", element, pairs);
            break;
        case ParameterValue::Kind::dictionary:
            for (const auto& [member, nested] : value.asDictionary()) collectPairs(key + "[" + member + "]", nested, pairs);
            break;
        default:
            // The key is escaped only at this leaf, after all nesting, so brackets added by outer
            // levels are escaped too; a dictionary inside a list yields keys such as "a[][b]"
            // before escaping.
            pairs.emplace_back(ParameterEncoding::escape(key), ParameterEncoding::escape(value.description()));
    }
}

bool encodesIntoURL(HTTPMethod method) {
    return method == HTTPMethod::GET || method == HTTPMethod::HEAD || method == HTTPMethod::DELETE_;
}

}  // namespace

std::string ParameterEncoding::escape(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (staysUnescaped(c)) {
            out += c;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        out += '%';
        out += hex[byte >> 4];
        out += hex[byte & 0x0F];
    }
    return out;
}

std::string ParameterEncoding::query(const Parameters& parameters) {
    std::vector<Pair> pairs;
    for (const auto& [key, value] : parameters) collectPairs(key, value, pairs);
    std::string text;
    for (const auto& [key, value] : pairs) {
        if (!text.empty()) text += '&';
        text += key;
        text += '=';
        text += value;
    }
    return text;
}

void ParameterEncoding::encodeURL(URLRequest& request, const Parameters& parameters) {
    if (encodesIntoURL(request.method)) {
        encodeQueryString(request, parameters);
        return;
    }
    if (!request.value("Content-Type")) request.setValue(formContentType, "Content-Type");
    request.body = query(parameters);
}

void ParameterEncoding::encodeQueryString(URLRequest& request, const Parameters& parameters) {
    if (parameters.empty()) return;
    request.url = request.url.appendingQuery(query(parameters));
}

}  // namespace quil_platform
