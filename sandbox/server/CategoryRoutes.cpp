#include "sandbox/server/CategoryRoutes.h"

#include <nlohmann/json.hpp>

namespace sandbox {

CategoryRoutes::CategoryRoutes(const SandboxData& data)
    : mainCategories_(nlohmann::ordered_json::parse(data.readFile("main-categories.json")).dump()) {}

void CategoryRoutes::addTo(RouteTable& table) const {
    table.get("QuilCategories/main-categories",
              [this](const SandboxRequest&) { return SandboxReply::json(mainCategories_); });
}

}  // namespace sandbox
