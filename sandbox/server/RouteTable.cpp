/*
 * Matches requests to the routes in the order they were added. add splits each pattern into its
 * raw segments. A request path is split first and then percent-decoded per segment, so an encoded
 * "/" stays inside its segment. find returns the first route with the same method and shape,
 * together with its placeholder values. hasPath ignores the method, which separates 405 from 404.
 */
#include "sandbox/server/RouteTable.h"

#include "sandbox/server/FormText.h"

namespace sandbox {

namespace {

std::vector<std::string> splitSegments(std::string_view path) {
    // Only one leading "/" is dropped: "/a/b" gives ["a", "b"], "a/" gives ["a", ""], and an empty
    // path gives one empty segment.
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    std::vector<std::string> segments;
    while (true) {
        const auto slash = path.find('/');
        segments.emplace_back(path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return segments;
}

bool isPlaceholder(const std::string& segment) {
    // More than two characters are needed, so "{}" is a literal segment.
    return segment.size() > 2 && segment.front() == '{' && segment.back() == '}';
}

}  // namespace

std::vector<std::string> RouteTable::decodedSegments(std::string_view path) {
    auto segments = splitSegments(path);
    for (auto& segment : segments) segment = FormText::percentDecode(segment);
    return segments;
}

void RouteTable::add(std::string method, std::string_view pattern, Handler handler, Access access) {
    routes_.push_back(Route{std::move(method), splitSegments(pattern), std::move(handler), access});
}

bool RouteTable::matches(const Route& route, const std::vector<std::string>& segments,
                         std::map<std::string, std::string>& parameters) {
    if (route.segments.size() != segments.size()) return false;
    // Cleared because hasPath reuses one map for every route, and captures from a failed route
    // must not remain.
    parameters.clear();
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const auto& expected = route.segments[i];
        if (isPlaceholder(expected)) {
            // A placeholder needs a non-empty segment: "details/" does not match "details/{id}".
            if (segments[i].empty()) return false;
            // The braces are stripped from the name: "{id}" is stored as "id".
            parameters[expected.substr(1, expected.size() - 2)] = segments[i];
        } else if (expected != segments[i]) {
            return false;
        }
    }
    return true;
}

std::optional<RouteTable::Match> RouteTable::find(std::string_view method, std::string_view path) const {
    const auto segments = decodedSegments(path);
    // HEAD is served by the GET route, as every HTTP server does.
    const std::string_view wanted = method == "HEAD" ? std::string_view("GET") : method;
    for (const auto& route : routes_) {
        Match match{&route, {}};
        // The first matching route wins, so when a literal and a placeholder pattern overlap, the
        // one added first serves the request.
        if (route.method == wanted && matches(route, segments, match.parameters)) return match;
    }
    return std::nullopt;
}

bool RouteTable::hasPath(std::string_view path) const {
    const auto segments = decodedSegments(path);
    std::map<std::string, std::string> parameters;
    // Any method counts here, so a match means the path exists under some other method.
    for (const auto& route : routes_)
        if (matches(route, segments, parameters)) return true;
    return false;
}

}  // namespace sandbox
