/*
 * Serves the instalment plan lists by service type. Each top-level member of the plans file is
 * dumped once, at construction, and stored under its name. plans requires "serviceType" to be
 * non-empty decimal digits and answers the stored list, or "[]" for a type without one.
 */
#include "sandbox/server/InstallmentRoutes.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace sandbox {

// The empty list is prepared once, for every unknown service type.
InstallmentRoutes::InstallmentRoutes(const SandboxData& data) : emptyReply_(SandboxReply::dataBody("[]")) {
    const auto lists = nlohmann::ordered_json::parse(data.readFile("instalments/plans.json"));
    for (const auto& [serviceType, list] : lists.items()) replies_[serviceType] = SandboxReply::dataBody(list.dump());
}

void InstallmentRoutes::addTo(RouteTable& table) const {
    table.get("Installments", [this](const SandboxRequest& request) { return plans(request); });
}

SandboxReply InstallmentRoutes::plans(const SandboxRequest& request) const {
    const auto serviceType = request.queryValue("serviceType");
    if (!serviceType || serviceType->empty()) return SandboxReply::invalidField("serviceType is required");
    const bool digitsOnly =
        std::all_of(serviceType->begin(), serviceType->end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digitsOnly) return SandboxReply::invalidField("serviceType must be a number");
    // Looked up by the text as written, so "07" does not find "7" and gets the empty list.
    const auto found = replies_.find(*serviceType);
    return SandboxReply::json(found == replies_.end() ? emptyReply_ : found->second);
}

}  // namespace sandbox
