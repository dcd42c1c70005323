#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/server/SandboxReply.h"
#include "sandbox/server/SandboxRequest.h"

namespace sandbox {

// The endpoints below "/sdk/api/v1". Patterns are paths whose segments are literal or "{name}"
// (one non-empty segment, handed to the handler as a path parameter); a leading "/" is ignored.
class RouteTable {
public:
    using Handler = std::function<SandboxReply(const SandboxRequest&)>;
    // `credentials`: the route answers 401 without the SDK's Authorization and SDK-Secret.
    enum class Access { credentials, open };

    struct Route {
        std::string method;
        std::vector<std::string> segments;
        Handler handler;
        Access access;
    };
    struct Match {
        const Route* route;
        std::map<std::string, std::string> parameters;
    };

    void add(std::string method, std::string_view pattern, Handler handler, Access access = Access::credentials);
    void get(std::string_view pattern, Handler handler, Access access = Access::credentials) {
        add("GET", pattern, std::move(handler), access);
    }
    void post(std::string_view pattern, Handler handler, Access access = Access::credentials) {
        add("POST", pattern, std::move(handler), access);
    }

    // `path` is raw (percent-encoded); segments are decoded before they are compared.
    std::optional<Match> find(std::string_view method, std::string_view path) const;
    // Whether some route of another method serves this path (405 instead of 404).
    bool hasPath(std::string_view path) const;

    static std::vector<std::string> decodedSegments(std::string_view path);

private:
    static bool matches(const Route& route, const std::vector<std::string>& segments,
                        std::map<std::string, std::string>& parameters);

    std::vector<Route> routes_;
};

}  // namespace sandbox
