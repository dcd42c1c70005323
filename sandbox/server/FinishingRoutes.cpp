/*
 * Loads the finishing categories and providers at construction. Each provider keeps its reply
 * JSON, without the sandbox-only members, plus its name and category for filtering. categories
 * rebuilds every category's strip on each request from providers_ in file order.
 * providersByCategory filters by category, by name query, or by both. The only state that requests
 * change is failureArmed_, an atomic flag spent by the first request for the configured failing
 * page.
 */
#include "sandbox/server/FinishingRoutes.h"

#include "sandbox/server/CaseInsensitive.h"
#include "sandbox/server/QueryNumbers.h"
#include "sandbox/server/SandboxPaging.h"

#include <nlohmann/json.hpp>

namespace sandbox {

namespace {

// Members read for filtering but never sent; "categoryId" is read into the Provider before it is
// erased from the reply copy.
constexpr const char* finishingSandboxOnlyMembers[] = {"categoryId"};

}  // namespace

FinishingRoutes::FinishingRoutes(const SandboxData& data) {
    const auto document = nlohmann::ordered_json::parse(data.readFile("finishing/finishing.json"));
    for (const auto& category : document.at("categories"))
        categories_.push_back(Category{category.at("id").get<long long>(), category.at("name").get<std::string>()});
    for (const auto& entry : document.at("providers")) {
        Provider provider;
        provider.name = entry.at("name").get<std::string>();
        provider.categoryId = entry.at("categoryId").get<long long>();
        auto reply = entry;
        for (const char* member : finishingSandboxOnlyMembers) reply.erase(member);
        provider.json = reply.dump();
        providers_.push_back(std::move(provider));
    }
    const auto& failOnce = document.at("failOnce");
    failingCategoryId_ = failOnce.at("categoryId").get<long long>();
    failingPage_ = failOnce.at("page").get<long long>();
}

void FinishingRoutes::addTo(RouteTable& table) const {
    table.get("Finishing/FinishingCategories", [this](const SandboxRequest& request) { return categories(request); });
    table.get("Finishing/GetProvidersByCategoryId",
              [this](const SandboxRequest& request) { return providersByCategory(request); });
}

std::string FinishingRoutes::categoryJSON(const Category& category) const {
    std::vector<std::string> strip;
    for (const Provider& provider : providers_)
        if (provider.categoryId == category.id && strip.size() < stripLength) strip.push_back(provider.json);
    // Joined as text because the provider bodies are already JSON; only the category name goes
    // through the library, for quoting and escaping.
    return R"({"finshingProviders":)" + jsonArray(strip) + R"(,"id":)" + std::to_string(category.id) +
           R"(,"name":)" + nlohmann::json(category.name).dump() + "}";
}

SandboxReply FinishingRoutes::categories(const SandboxRequest& request) const {
    Paging paging;
    if (auto error = readPaging(request, paging)) return *error;
    std::vector<std::string> entries;
    for (const Category& category : categories_) entries.push_back(categoryJSON(category));
    return pagedReply(entries, paging);
}

bool FinishingRoutes::failsNow(long long categoryId, long long page) const {
    if (categoryId != failingCategoryId_ || page != failingPage_) return false;
    // exchange reads and clears the flag in one step, so among simultaneous requests exactly one
    // gets the 500.
    return failureArmed_.exchange(false);
}

SandboxReply FinishingRoutes::providersByCategory(const SandboxRequest& request) const {
    Paging paging;
    if (auto error = readPaging(request, paging)) return *error;
    std::optional<long long> categoryId;
    if (auto error = readNumber(request, "categoryId", categoryId)) return *error;
    const std::optional<std::string> query = request.queryValue("query");
    if (!categoryId && !query) return SandboxReply::invalidField("categoryId or query is required");
    // Checked only after the parameters are valid, so a malformed request does not spend the
    // failure; a request by query alone never fails.
    if (categoryId && failsNow(*categoryId, paging.page)) return SandboxReply::failure(500, "Try again later");
    std::vector<std::string> entries;
    for (const Provider& provider : providers_) {
        // With both "categoryId" and "query" given, a provider must pass both filters.
        if (categoryId && provider.categoryId != *categoryId) continue;
        if (query && (query->empty() || !containsIgnoringCase(provider.name, *query))) continue;
        entries.push_back(provider.json);
    }
    return pagedReply(entries, paging);
}

}  // namespace sandbox
