#pragma once

#include <string>

#include "sandbox/server/SandboxData.h"
#include "sandbox/server/SandboxRoutes.h"

namespace sandbox {

// POST "SDKAuth/auth": the start-up authentication, the one endpoint open without credentials.
// Takes the form fields "ClientId" and "deviceId"; answers "auth.json" for the build's client id.
class AuthRoutes : public SandboxRoutes {
public:
    explicit AuthRoutes(const SandboxData& data);
    void addTo(RouteTable& table) const override;

private:
    SandboxReply authenticate(const SandboxRequest& request) const;

    std::string reply_;
};

}  // namespace sandbox
