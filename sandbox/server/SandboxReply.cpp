#include "sandbox/server/SandboxReply.h"

#include <nlohmann/json.hpp>

namespace sandbox {

SandboxReply SandboxReply::failure(int status, const std::string& message) {
    return json(nlohmann::json{{"status", false}, {"message", message}}.dump(), status);
}

}  // namespace sandbox
