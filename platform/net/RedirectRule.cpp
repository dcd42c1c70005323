/*
 * Decides the request that follows a redirect reply. next rewrites the URL, method, body and
 * credential headers, and refuses calls next to reject a cross-origin hop that would still carry a
 * body. sameOrigin compares scheme and host without regard to case, and compares ports after
 * defaults are applied.
 */
#include "platform/net/RedirectRule.h"

#include "platform/foundation/TextUtilities.h"
#include "platform/net/DataResponse.h"

namespace quil_platform {

namespace {

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

int effectivePort(const URL& url) {
    if (url.port()) return *url.port();
    return TextUtilities::equalsIgnoringASCIICase(url.scheme(), "https") ? 443 : 80;
}

bool isWebScheme(const URL& url) {
    const std::string scheme = TextUtilities::asciiLowercased(url.scheme());
    return scheme == "http" || scheme == "https";
}

bool continuesAsGet(const URLRequest& request, int status) {
    // A 303 turns every method except GET and HEAD into GET; a HEAD stays a HEAD.
    if (status == 303) return request.method != HTTPMethod::HEAD && request.method != HTTPMethod::GET;
    return (status == 301 || status == 302) && request.method == HTTPMethod::POST;
}

bool carriesBody(const URLRequest& request) {
    // A method other than GET or HEAD counts even with an empty body, for example a DELETE.
    return !request.body.empty() || (request.method != HTTPMethod::GET && request.method != HTTPMethod::HEAD);
}

}  // namespace

bool RedirectRule::sameOrigin(const URL& a, const URL& b) {
    return TextUtilities::equalsIgnoringASCIICase(a.scheme(), b.scheme()) &&
           TextUtilities::equalsIgnoringASCIICase(a.host(), b.host()) &&
           effectivePort(a) == effectivePort(b);
}

std::optional<URLRequest> RedirectRule::next(const URLRequest& current, int status, std::string_view location) {
    if (!isRedirect(status)) return std::nullopt;
    const std::optional<URL> target = URL::parse(location);
    if (!target || !isWebScheme(*target)) return std::nullopt;
    URLRequest next = current;
    next.url = *target;
    if (!sameOrigin(current.url, *target)) {
        // The loop reads the headers of current while removing them from the copy, so it never
        // walks a map it changes.
        for (const auto& [name, value] : current.headers())
            if (DataResponse::isSecretHeader(name)) next.removeValue(name);
    }
    if (continuesAsGet(current, status)) {
        next.method = HTTPMethod::GET;
        next.body.clear();
        next.removeValue("Content-Type");
    }
    return next;
}

bool RedirectRule::refuses(const URLRequest& current, int status, std::string_view location) {
    const std::optional<URLRequest> following = next(current, status, location);
    return following && !sameOrigin(current.url, following->url) && carriesBody(*following);
}

}  // namespace quil_platform
