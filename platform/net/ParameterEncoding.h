#pragma once

#include <string>
#include <string_view>

#include "platform/net/ParameterValue.h"
#include "platform/net/URLRequest.h"

namespace quil_platform {

// Form and query encoding of parameters: "key=value" pairs sorted by key, joined by "&".
class ParameterEncoding {
public:
    static constexpr const char* formContentType = "application/x-www-form-urlencoded; charset=utf-8";

    // The encoded pairs. Arrays give "key[]" pairs, dictionaries "key[member]" pairs (nested,
    // members sorted), Booleans 1/0; brackets are escaped like any other character.
    static std::string query(const Parameters& parameters);
    // GET, HEAD and DELETE: appended to the URL query. Otherwise: the body, with the form
    // Content-Type unless the request already has one (an empty dictionary gives an empty body).
    static void encodeURL(URLRequest& request, const Parameters& parameters);
    // Always the URL query.
    static void encodeQueryString(URLRequest& request, const Parameters& parameters);
    // Keeps ASCII letters, digits and "-._~/?"; every other UTF-8 byte becomes "%XX".
    static std::string escape(std::string_view text);
};

}  // namespace quil_platform
