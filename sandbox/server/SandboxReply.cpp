/*
 * Builds the standard JSON reply bodies; failure and invalidField escape the message through
 * nlohmann::json, while dataBody pastes already encoded JSON text in unchanged.
 */
#include "sandbox/server/SandboxReply.h"

#include <nlohmann/json.hpp>

namespace sandbox {

SandboxReply SandboxReply::failure(int status, const std::string& message) {
    return json(nlohmann::json{{"status", false}, {"message", message}}.dump(), status);
}

SandboxReply SandboxReply::invalidField(const std::string& message) {
    const nlohmann::json body = {{"status", false},
                                 {"message", message},
                                 {"errors", nlohmann::json::array({{{"code", 1}, {"error", message}}})}};
    return json(body.dump(), 400);
}

std::string SandboxReply::dataBody(const std::string& dataJSON) { return R"({"status":true,"data":)" + dataJSON + "}"; }

}  // namespace sandbox
