/*
 * Serves the providers and operations of one category, both lists prepared at construction as
 * dumped entry texts. Each handler reads the paging first and then the category, from the query's
 * "categoryId" or from the path's "{id}". It pages the full list when that category equals
 * categoryId_, and an empty list the same way otherwise.
 */
#include "sandbox/server/MedicalRoutes.h"

#include "sandbox/server/QueryNumbers.h"
#include "sandbox/server/SandboxPaging.h"

#include <nlohmann/json.hpp>

namespace sandbox {

namespace {

// Each element is dumped once, so a reply only joins stored texts.
std::vector<std::string> entries(const nlohmann::ordered_json& list) {
    std::vector<std::string> texts;
    for (const auto& entry : list) texts.push_back(entry.dump());
    return texts;
}

}  // namespace

MedicalRoutes::MedicalRoutes(const SandboxData& data) {
    const auto document = nlohmann::ordered_json::parse(data.readFile("medical/medical.json"));
    categoryId_ = document.at("categoryId").get<long long>();
    providers_ = entries(document.at("providers"));
    operations_ = entries(document.at("operations"));
}

void MedicalRoutes::addTo(RouteTable& table) const {
    table.get("Categories/getProvidersv2", [this](const SandboxRequest& request) { return providers(request); });
    table.get("Categories/getSubCategoryOperations/{id}",
              [this](const SandboxRequest& request) { return operations(request); });
}

SandboxReply MedicalRoutes::providers(const SandboxRequest& request) const {
    Paging paging;
    if (auto error = readPaging(request, paging)) return *error;
    std::optional<long long> categoryId;
    if (auto error = readNumber(request, "categoryId", categoryId)) return *error;
    // A missing "categoryId" is an empty optional, which never equals categoryId_, so it answers
    // an empty page rather than 400.
    return pagedReply(categoryId == categoryId_ ? providers_ : std::vector<std::string>{}, paging);
}

SandboxReply MedicalRoutes::operations(const SandboxRequest& request) const {
    Paging paging;
    if (auto error = readPaging(request, paging)) return *error;
    const auto categoryId = integerValue(request.pathParameter("id").value_or(""));
    // The path id must be a whole number: "7a" answers 400.
    if (!categoryId) return SandboxReply::invalidField("The category id must be a whole number");
    // Any other whole number pages an empty list, so the reply still carries its totals.
    return pagedReply(*categoryId == categoryId_ ? operations_ : std::vector<std::string>{}, paging);
}

}  // namespace sandbox
