/*
 * Registers the one open POST route; both form fields must be present and non-empty (400), the
 * client id must equal the build constant (401), and then the compact "auth.json" read at
 * construction is returned.
 */
#include "sandbox/server/AuthRoutes.h"

#include "BuildSettings.h"

namespace sandbox {

AuthRoutes::AuthRoutes(const SandboxData& data) : reply_(data.readCompactJSON("auth.json")) {}

void AuthRoutes::addTo(RouteTable& table) const {
    table.post("SDKAuth/auth", [this](const SandboxRequest& request) { return authenticate(request); },
               RouteTable::Access::open);
}

SandboxReply AuthRoutes::authenticate(const SandboxRequest& request) const {
    for (const char* field : {"ClientId", "deviceId"}) {
        const auto value = request.formValue(field);
        if (!value || value->empty()) return SandboxReply::invalidField(std::string(field) + " is required");
    }
    // Both fields were checked above, so this compares a present value with the build's client id.
    if (request.formValue("ClientId") != QUIL_CLIENT_ID_VALUE) return SandboxReply::empty(401);
    return SandboxReply::json(reply_);
}

}  // namespace sandbox
