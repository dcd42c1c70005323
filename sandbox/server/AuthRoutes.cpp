#include "sandbox/server/AuthRoutes.h"

#include <nlohmann/json.hpp>

#include "BuildSettings.h"

namespace sandbox {

namespace {

nlohmann::json missingFieldReply(const std::string& field) {
    return {{"status", false},
            {"message", field + " is required"},
            {"errors", nlohmann::json::array({{{"code", 1}, {"error", field + " is required"}}})}};
}

}  // namespace

AuthRoutes::AuthRoutes(const SandboxData& data) : reply_(nlohmann::ordered_json::parse(data.readFile("auth.json")).dump()) {}

void AuthRoutes::addTo(RouteTable& table) const {
    table.post("SDKAuth/auth", [this](const SandboxRequest& request) { return authenticate(request); },
               RouteTable::Access::open);
}

SandboxReply AuthRoutes::authenticate(const SandboxRequest& request) const {
    for (const char* field : {"ClientId", "deviceId"}) {
        const auto value = request.formValue(field);
        if (!value || value->empty()) return SandboxReply::json(missingFieldReply(field).dump(), 400);
    }
    if (request.formValue("ClientId") != QUIL_CLIENT_ID_VALUE) return SandboxReply::empty(401);
    return SandboxReply::json(reply_);
}

}  // namespace sandbox
