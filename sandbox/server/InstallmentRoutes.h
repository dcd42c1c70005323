#pragma once

#include <map>
#include <string>

#include "sandbox/server/SandboxData.h"
#include "sandbox/server/SandboxRoutes.h"

namespace sandbox {

// GET "Installments?serviceType=N": the instalment plans of service type N from
// "instalments/plans.json" (keyed by N): car 7, wedding 5 and finishing 8 have plans of both fee
// equations, health 1 an empty list, and any other type an empty list too. A missing or
// non-numeric "serviceType" answers 400. The other parameters ("categoryId",
// "isCustomOperation", "kelvornOperationId") are only recorded.
class InstallmentRoutes : public SandboxRoutes {
public:
    explicit InstallmentRoutes(const SandboxData& data);
    void addTo(RouteTable& table) const override;

private:
    SandboxReply plans(const SandboxRequest& request) const;

    // Reply bodies by the service type as written in the query.
    std::map<std::string, std::string> replies_;
    std::string emptyReply_;
};

}  // namespace sandbox
