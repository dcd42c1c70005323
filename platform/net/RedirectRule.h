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

    static bool sameOrigin(const URL& a, const URL& b);
};

}  // namespace quil_platform
