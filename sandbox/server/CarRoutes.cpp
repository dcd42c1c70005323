/*
 * Serves the car vertical's lists from data parsed once at construction. Each provider keeps its
 * filter fields (category, brands, areas, services, name) as plain values next to a serialized
 * JSON copy from which the filter-only members were removed. Handlers read paging and numeric
 * query parameters first, returning their error replies unchanged, then collect matching provider
 * strings in file order and hand them to pagedReply.
 */
#include "sandbox/server/CarRoutes.h"

#include "sandbox/server/CaseInsensitive.h"
#include "sandbox/server/QueryNumbers.h"
#include "sandbox/server/SandboxPaging.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace sandbox {

namespace {

// Members of the sample data that only the sandbox reads (to filter by), never sent.
constexpr const char* carSandboxOnlyMembers[] = {"categoryId", "brandIds", "areaIds", "serviceIds"};

// Compares the stored int64 ids with the long long parsed from the query.
bool contains(const std::vector<std::int64_t>& ids, long long id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

CarRoutes::CarRoutes(const SandboxData& data) : preCarServices_(data.readCompactJSON("car/pre-car-services.json")) {
    const auto sample = nlohmann::ordered_json::parse(data.readFile("car/providers.json"));
    for (const auto& category : sample.at("categories"))
        categories_.push_back({category.at("id").get<std::int64_t>(), category.at("name").get<std::string>()});
    // Taken by value because sample is const and the filter-only members are erased from this
    // copy.
    for (auto provider : sample.at("providers")) {
        Provider entry;
        entry.name = provider.value("name", "");
        entry.categoryId = provider.at("categoryId").get<std::int64_t>();
        entry.brandIds = provider.at("brandIds").get<std::vector<std::int64_t>>();
        entry.areaIds = provider.at("areaIds").get<std::vector<std::int64_t>>();
        entry.serviceIds = provider.at("serviceIds").get<std::vector<std::int64_t>>();
        // Erased only after the filter fields were read from the same object above.
        for (const char* member : carSandboxOnlyMembers) provider.erase(member);
        entry.json = provider.dump();
        providers_.push_back(std::move(entry));
    }
}

void CarRoutes::addTo(RouteTable& table) const {
    table.get("CarServices/CarServiceCategories", [this](const SandboxRequest& request) { return categories(request); });
    table.get("CarServices/GetProvidersByCategoryId",
              [this](const SandboxRequest& request) { return providersByCategory(request); });
    table.get("CarServices", [this](const SandboxRequest& request) { return carServices(request); });
    table.get("CarServices/PreCarServices", [this](const SandboxRequest& request) { return preCarServices(request); });
}

// Pointers into providers_ stay valid because the vector never changes after construction.
std::vector<const CarRoutes::Provider*> CarRoutes::providersOf(std::int64_t categoryId) const {
    std::vector<const Provider*> found;
    for (const auto& provider : providers_)
        if (provider.categoryId == categoryId) found.push_back(&provider);
    return found;
}

SandboxReply CarRoutes::categories(const SandboxRequest& request) const {
    Paging paging;
    // Paging is read before MainCategoryId, so a malformed page answers its own error even when
    // the category is missing.
    if (auto error = readPaging(request, paging)) return *error;
    std::optional<long long> mainCategory;
    if (auto error = readNumber(request, "MainCategoryId", mainCategory)) return *error;
    if (!mainCategory) return SandboxReply::invalidField("MainCategoryId is required");
    std::vector<std::string> items;
    // Any other main category gives an empty, still-paged list instead of an error.
    if (*mainCategory == carMainCategoryId) {
        for (const auto& category : categories_) {
            std::vector<std::string> strip;
            for (const Provider* provider : providersOf(category.id)) {
                // Takes the first stripLength (8) providers of the category in file order.
                if (strip.size() == stripLength) break;
                strip.push_back(provider->json);
            }
            // Built by concatenation; the name goes through nlohmann dump so quotes and escapes
            // are correct.
            items.push_back(R"({"carServiceProviders":)" + jsonArray(strip) + R"(,"id":)" + std::to_string(category.id) +
                            R"(,"name":)" + nlohmann::json(category.name).dump() + "}");
        }
    }
    return pagedReply(items, paging);
}

SandboxReply CarRoutes::providersByCategory(const SandboxRequest& request) const {
    Paging paging;
    if (auto error = readPaging(request, paging)) return *error;
    std::optional<long long> categoryId;
    if (auto error = readNumber(request, "categoryId", categoryId)) return *error;
    if (!categoryId) return SandboxReply::invalidField("categoryId is required");
    std::vector<std::string> items;
    for (const Provider* provider : providersOf(*categoryId)) items.push_back(provider->json);
    return pagedReply(items, paging);
}

// All given filters must hold at once, each one a single id; example: "brands=3&searchQuery=ab"
// keeps providers whose name contains "ab" in any ASCII case and whose brandIds include 3.
SandboxReply CarRoutes::carServices(const SandboxRequest& request) const {
    Paging paging;
    if (auto error = readPaging(request, paging)) return *error;
    std::optional<long long> brand;
    std::optional<long long> location;
    std::optional<long long> service;
    if (auto error = readNumber(request, "brands", brand)) return *error;
    if (auto error = readNumber(request, "locations", location)) return *error;
    if (auto error = readNumber(request, "services", service)) return *error;
    const auto query = request.queryValue("searchQuery");
    std::vector<std::string> items;
    for (const auto& provider : providers_) {
        // An absent searchQuery matches every provider, but a present empty one matches none.
        if (query && (query->empty() || !containsIgnoringCase(provider.name, *query))) continue;
        if (brand && !contains(provider.brandIds, *brand)) continue;
        if (location && !contains(provider.areaIds, *location)) continue;
        if (service && !contains(provider.serviceIds, *service)) continue;
        items.push_back(provider.json);
    }
    return pagedReply(items, paging);
}

SandboxReply CarRoutes::preCarServices(const SandboxRequest& request) const {
    std::optional<long long> mainCategory;
    if (auto error = readNumber(request, "MainCategoryId", mainCategory)) return *error;
    if (!mainCategory) return SandboxReply::invalidField("MainCategoryId is required");
    // Another main category answers an empty object wrapped by dataBody, not the stored file.
    if (*mainCategory != carMainCategoryId) return SandboxReply::json(SandboxReply::dataBody("{}"));
    return SandboxReply::json(preCarServices_);
}

}  // namespace sandbox
