#include "sandbox/server/CarRoutes.h"

#include "sandbox/server/QueryNumbers.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

namespace sandbox {

namespace {

constexpr long long maximumPageSize = 100;
// Members of the sample data that only the sandbox reads (to filter by), never sent.
constexpr const char* sandboxOnlyMembers[] = {"categoryId", "brandIds", "areaIds", "serviceIds"};

std::string lowercased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool contains(const std::vector<std::int64_t>& ids, long long id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::string joined(const std::vector<std::string>& items) {
    std::string text = "[";
    for (std::size_t index = 0; index < items.size(); ++index) text += (index ? "," : "") + items[index];
    return text + "]";
}

// The value of an optional whole-number query parameter; an error reply when it is malformed.
std::optional<SandboxReply> readNumber(const SandboxRequest& request, const char* name,
                                       std::optional<long long>& out) {
    const auto raw = request.queryValue(name);
    if (!raw) return std::nullopt;
    out = integerValue(*raw);
    if (!out) return SandboxReply::invalidField(std::string(name) + " must be a number");
    return std::nullopt;
}

}  // namespace

CarRoutes::CarRoutes(const SandboxData& data) : preCarServices_(data.readCompactJSON("car/pre-car-services.json")) {
    const auto sample = nlohmann::ordered_json::parse(data.readFile("car/providers.json"));
    for (const auto& category : sample.at("categories"))
        categories_.push_back({category.at("id").get<std::int64_t>(), category.at("name").get<std::string>()});
    for (auto provider : sample.at("providers")) {
        Provider entry;
        entry.name = provider.value("name", "");
        entry.categoryId = provider.at("categoryId").get<std::int64_t>();
        entry.brandIds = provider.at("brandIds").get<std::vector<std::int64_t>>();
        entry.areaIds = provider.at("areaIds").get<std::vector<std::int64_t>>();
        entry.serviceIds = provider.at("serviceIds").get<std::vector<std::int64_t>>();
        for (const char* member : sandboxOnlyMembers) provider.erase(member);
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

std::optional<SandboxReply> CarRoutes::readPaging(const SandboxRequest& request, Paging& paging) {
    std::optional<long long> page;
    std::optional<long long> pageSize;
    if (auto error = readNumber(request, "page", page)) return error;
    if (auto error = readNumber(request, "pageSize", pageSize)) return error;
    paging.page = page.value_or(1);
    paging.pageSize = pageSize.value_or(10);
    if (paging.page < 1) return SandboxReply::invalidField("page starts at 1");
    if (paging.pageSize < 1 || paging.pageSize > maximumPageSize)
        return SandboxReply::invalidField("pageSize must be between 1 and 100");
    return std::nullopt;
}

SandboxReply CarRoutes::pagedReply(const std::vector<std::string>& items, const Paging& paging) {
    const auto total = static_cast<long long>(items.size());
    const long long totalPages = (total + paging.pageSize - 1) / paging.pageSize;
    std::vector<std::string> page;
    // Checked before multiplying: a huge page number is simply past the end.
    if (paging.page <= totalPages) {
        const long long first = (paging.page - 1) * paging.pageSize;
        const long long last = std::min(total, first + paging.pageSize);
        page.assign(items.begin() + first, items.begin() + last);
    }
    return SandboxReply::json(R"({"status":true,"totalRecords":)" + std::to_string(total) + R"(,"totalPages":)" +
                              std::to_string(totalPages) + R"(,"pageSize":)" + std::to_string(paging.pageSize) +
                              R"(,"currentPage":)" + std::to_string(paging.page) + R"(,"data":)" + joined(page) +
                              "}");
}

std::vector<const CarRoutes::Provider*> CarRoutes::providersOf(std::int64_t categoryId) const {
    std::vector<const Provider*> found;
    for (const auto& provider : providers_)
        if (provider.categoryId == categoryId) found.push_back(&provider);
    return found;
}

SandboxReply CarRoutes::categories(const SandboxRequest& request) const {
    Paging paging;
    if (auto error = readPaging(request, paging)) return *error;
    std::optional<long long> mainCategory;
    if (auto error = readNumber(request, "MainCategoryId", mainCategory)) return *error;
    if (!mainCategory) return SandboxReply::invalidField("MainCategoryId is required");
    std::vector<std::string> items;
    if (*mainCategory == carMainCategoryId) {
        for (const auto& category : categories_) {
            std::vector<std::string> strip;
            for (const Provider* provider : providersOf(category.id)) {
                if (strip.size() == stripLength) break;
                strip.push_back(provider->json);
            }
            items.push_back(R"({"carServiceProviders":)" + joined(strip) + R"(,"id":)" + std::to_string(category.id) +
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
    const std::string wanted = query ? lowercased(*query) : std::string();
    std::vector<std::string> items;
    for (const auto& provider : providers_) {
        if (query && (wanted.empty() || lowercased(provider.name).find(wanted) == std::string::npos)) continue;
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
    if (*mainCategory != carMainCategoryId) return SandboxReply::json(SandboxReply::dataBody("{}"));
    return SandboxReply::json(preCarServices_);
}

}  // namespace sandbox
