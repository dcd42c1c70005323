/*
 * Serves finishing packages by id. Each top-level member of the package file is dumped once, at
 * construction, and stored under its member name. packageDetails looks up the path's id and
 * answers 404 when it is absent.
 */
#include "sandbox/server/FinishingPackageRoutes.h"

#include <nlohmann/json.hpp>

namespace sandbox {

FinishingPackageRoutes::FinishingPackageRoutes(const SandboxData& data) {
    const auto packages = nlohmann::ordered_json::parse(data.readFile("finishing/package-details.json"));
    // Dumped once here, so a request only copies a prepared body.
    for (const auto& [id, package] : packages.items()) replies_[id] = SandboxReply::dataBody(package.dump());
}

void FinishingPackageRoutes::addTo(RouteTable& table) const {
    table.get("Finishing/PackageDetails/{id}", [this](const SandboxRequest& request) { return packageDetails(request); });
}

SandboxReply FinishingPackageRoutes::packageDetails(const SandboxRequest& request) const {
    const auto found = replies_.find(request.pathParameter("id").value_or(""));
    if (found == replies_.end()) return SandboxReply::failure(404, "No package with this id");
    return SandboxReply::json(found->second);
}

}  // namespace sandbox
