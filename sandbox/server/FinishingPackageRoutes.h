#pragma once

#include <map>
#include <string>

#include "sandbox/server/SandboxData.h"
#include "sandbox/server/SandboxRoutes.h"

namespace sandbox {

// GET "Finishing/PackageDetails/{id}": the finishing package with that id from
// "finishing/package-details.json" ("101" with three categories, "102" with one category without
// items, "111", "201" and "202" for the finishing pages' other packages and products); 404 for an
// unknown id.
class FinishingPackageRoutes : public SandboxRoutes {
public:
    explicit FinishingPackageRoutes(const SandboxData& data);
    void addTo(RouteTable& table) const override;

private:
    SandboxReply packageDetails(const SandboxRequest& request) const;

    // Reply bodies by package id.
    std::map<std::string, std::string> replies_;
};

}  // namespace sandbox
