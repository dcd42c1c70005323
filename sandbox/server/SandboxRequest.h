#pragma once

#include <map>
#include <optional>
#include <string>

#include "sandbox/server/RecordedRequest.h"

namespace sandbox {

// What a route handler sees: the request plus the values of its path pattern's "{name}" segments
// (decoded).
struct SandboxRequest : RecordedRequest {
    std::map<std::string, std::string> pathParameters;

    std::optional<std::string> pathParameter(const std::string& name) const {
        const auto it = pathParameters.find(name);
        return it == pathParameters.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
};

}  // namespace sandbox
