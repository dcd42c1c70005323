#pragma once

#include <optional>
#include <string_view>

#include "platform/net/URLRequest.h"

namespace quil_platform {

// How a redirect reply turns into the next request. The session follows redirects itself so that
// credential headers never travel to another origin (curl would send custom headers anywhere).
class RedirectRule {
public:
    static constexpr int maximumRedirects = 16;

    // The request to send after a reply with `status` and the absolute `location` curl resolved;
    // no value when the reply is not a redirect to an http or https URL. 303 (and 301, 302 after a
    // POST) continue as GET without body; "Authorization" and "SDK-Secret" are dropped when the
    // scheme, host or port changes.
    static std::optional<URLRequest> next(const URLRequest& current, int status, std::string_view location);

    // Whether the redirect must not be followed at all: the next request would carry a body, or a
    // method that sends one, to another origin (a 307 or 308 after a POST, a 301 after a PUT).
    // Only 303, and a 301 or 302 that turns a POST into a bodiless GET, leave an origin with a
    // request that had a body; a GET or HEAD follows anywhere, without its credentials.
    static bool refuses(const URLRequest& current, int status, std::string_view location);

    static bool sameOrigin(const URL& a, const URL& b);
};

}  // namespace quil_platform
