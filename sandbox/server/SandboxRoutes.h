#pragma once

#include "sandbox/server/RouteTable.h"

namespace sandbox {

// A group of endpoints (authentication, categories, ...). Each group reads its sample data when
// it is created and adds its handlers to the server's table; SandboxServer lists the groups.
class SandboxRoutes {
public:
    virtual ~SandboxRoutes() = default;
    virtual void addTo(RouteTable& table) const = 0;
};

}  // namespace sandbox
