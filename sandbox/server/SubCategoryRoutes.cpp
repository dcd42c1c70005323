/*
 * Loads "sub-categories.json" once into ready reply bodies keyed by numeric main category id, and
 * serves one of them for each GET by the "maincategoryId" query value.
 */
#include "sandbox/server/SubCategoryRoutes.h"

#include "sandbox/server/QueryNumbers.h"

#include <nlohmann/json.hpp>

namespace sandbox {

SubCategoryRoutes::SubCategoryRoutes(const SandboxData& data) : emptyReply_(SandboxReply::dataBody("[]")) {
    const auto lists = nlohmann::ordered_json::parse(data.readFile("sub-categories.json"));
    for (const auto& [key, list] : lists.items()) {
        // Keys that integerValue rejects are skipped silently, so a malformed key never matches a
        // request.
        if (const auto id = integerValue(key)) replies_[*id] = SandboxReply::dataBody(list.dump());
    }
}

void SubCategoryRoutes::addTo(RouteTable& table) const {
    table.get("QuilCategories/categories", [this](const SandboxRequest& request) { return subCategories(request); });
}

SandboxReply SubCategoryRoutes::subCategories(const SandboxRequest& request) const {
    const auto raw = request.queryValue("maincategoryId");
    if (!raw || raw->empty()) return SandboxReply::invalidField("maincategoryId is required");
    const auto id = integerValue(*raw);
    if (!id) return SandboxReply::invalidField("maincategoryId must be a number");
    const auto found = replies_.find(*id);
    // A known id returns its prebuilt body; an unknown id, such as 999 with no key, gets
    // {"status":true,"data":[]} with status 200.
    return SandboxReply::json(found == replies_.end() ? emptyReply_ : found->second);
}

}  // namespace sandbox
