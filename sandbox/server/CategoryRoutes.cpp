/*
 * Returns the compact "main-categories.json", read once at construction, for every request
 * whatever its parameters.
 */
#include "sandbox/server/CategoryRoutes.h"

namespace sandbox {

CategoryRoutes::CategoryRoutes(const SandboxData& data)
    : mainCategories_(data.readCompactJSON("main-categories.json")) {}

void CategoryRoutes::addTo(RouteTable& table) const {
    table.get("QuilCategories/main-categories",
              [this](const SandboxRequest&) { return SandboxReply::json(mainCategories_); });
}

}  // namespace sandbox
