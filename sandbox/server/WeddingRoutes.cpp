#include "sandbox/server/WeddingRoutes.h"

#include "sandbox/server/QueryNumbers.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace sandbox {

namespace {

constexpr const char* sandboxOnlyMembers[] = {"cityIds", "featuredIn", "name2"};
constexpr long long defaultPageSize = 10;
constexpr long long largestPageSize = 100;

std::vector<long long> numbers(const nlohmann::ordered_json& object, const char* member) {
    std::vector<long long> values;
    if (object.contains(member)) values = object.at(member).get<std::vector<long long>>();
    return values;
}

bool contains(const std::vector<long long>& values, long long value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

bool containsIgnoringCase(const std::string& text, const std::string& part) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::search(text.begin(), text.end(), part.begin(), part.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != text.end();
}

struct Page {
    long long number = 1;
    long long size = defaultPageSize;
};

// The page the request asks for; the 400 reply when its numbers are not acceptable.
std::optional<SandboxReply> readPage(const SandboxRequest& request, Page& page) {
    const QueryNumber number = queryNumber(request, "page");
    const QueryNumber size = queryNumber(request, "pageSize");
    if (number.malformed || size.malformed) return SandboxReply::invalidField("page and pageSize must be whole numbers");
    page.number = number.value.value_or(1);
    page.size = size.value.value_or(defaultPageSize);
    if (page.number < 1) return SandboxReply::invalidField("page starts at 1");
    if (page.size < 1 || page.size > largestPageSize) return SandboxReply::invalidField("pageSize must be 1 to 100");
    return std::nullopt;
}

// {"status":true,"totalRecords":..,"totalPages":..,"pageSize":..,"currentPage":..,"data":[..]}
// with the entries of the page.
std::string pagedBody(const std::vector<std::string>& entries, const Page& page) {
    const auto total = static_cast<long long>(entries.size());
    const long long pages = (total + page.size - 1) / page.size;
    const long long start = page.number > pages ? total : (page.number - 1) * page.size;
    const long long end = std::min(total, start + page.size);
    std::string data = "[";
    for (long long i = start; i < end; ++i) {
        if (data.size() > 1) data += ',';
        data += entries[static_cast<std::size_t>(i)];
    }
    data += ']';
    return R"({"status":true,"totalRecords":)" + std::to_string(total) + R"(,"totalPages":)" + std::to_string(pages) +
           R"(,"pageSize":)" + std::to_string(page.size) + R"(,"currentPage":)" + std::to_string(page.number) +
           R"(,"data":)" + data + "}";
}

}  // namespace

WeddingRoutes::WeddingRoutes(const SandboxData& data) {
    const auto document = nlohmann::ordered_json::parse(data.readFile("wedding/wedding.json"));
    for (const auto& category : document.at("categories"))
        categories_.push_back(Category{category.at("id").get<long long>(), category.at("name").get<std::string>()});

    auto names = nlohmann::ordered_json::array();
    for (const auto& entry : document.at("providers")) {
        Provider provider;
        provider.name = entry.at("name").get<std::string>();
        if (entry.contains("categoryId")) provider.categoryId = entry.at("categoryId").get<long long>();
        provider.cityIds = numbers(entry, "cityIds");
        provider.featuredIn = numbers(entry, "featuredIn");
        names.push_back({{"name", provider.name}, {"name2", entry.at("name2")}});
        auto reply = entry;
        for (const char* member : sandboxOnlyMembers) reply.erase(member);
        provider.json = reply.dump();
        providers_.push_back(std::move(provider));
    }

    const nlohmann::ordered_json filter = {{"status", true},
                                           {"data",
                                            {{"categories", document.at("categories")},
                                             {"cities", document.at("cities")},
                                             {"weddingProviderList", names}}}};
    preFilterReply_ = filter.dump();
}

void WeddingRoutes::addTo(RouteTable& table) const {
    table.get("Wedding/WeddingCategoriesWithFeatured",
              [this](const SandboxRequest& request) { return categoriesWithFeatured(request); });
    table.get("Wedding/GetProvidersByCategoryId",
              [this](const SandboxRequest& request) { return providersByCategory(request); });
    table.get("Wedding/preFilter", [this](const SandboxRequest&) { return SandboxReply::json(preFilterReply_); });
}

std::string WeddingRoutes::categoryJSON(const Category& category) const {
    std::string featured = "[";
    for (const Provider& provider : providers_) {
        if (!contains(provider.featuredIn, category.id)) continue;
        if (featured.size() > 1) featured += ',';
        featured += provider.json;
    }
    featured += ']';
    return R"({"categoryId":)" + std::to_string(category.id) + R"(,"categoryName":)" +
           nlohmann::json(category.name).dump() + R"(,"featuredWedding":)" + featured + "}";
}

SandboxReply WeddingRoutes::categoriesWithFeatured(const SandboxRequest& request) const {
    Page page;
    if (auto refusal = readPage(request, page)) return *refusal;
    const QueryNumber mainCategory = queryNumber(request, "MainCategoryId");
    if (mainCategory.malformed || !mainCategory.value)
        return SandboxReply::invalidField("MainCategoryId must be a whole number");
    std::vector<std::string> entries;
    if (*mainCategory.value == weddingMainCategoryId)
        for (const Category& category : categories_) entries.push_back(categoryJSON(category));
    return SandboxReply::json(pagedBody(entries, page));
}

SandboxReply WeddingRoutes::providersByCategory(const SandboxRequest& request) const {
    Page page;
    if (auto refusal = readPage(request, page)) return *refusal;
    const QueryNumber categoryId = queryNumber(request, "CategoryId");
    const QueryNumber cityId = queryNumber(request, "CityId");
    if (categoryId.malformed || cityId.malformed)
        return SandboxReply::invalidField("CategoryId and CityId must be whole numbers");
    const std::string query = request.queryValue("Query").value_or("");
    std::vector<std::string> entries;
    for (const Provider& provider : providers_) {
        if (categoryId.value && provider.categoryId != categoryId.value) continue;
        if (cityId.value && !contains(provider.cityIds, *cityId.value)) continue;
        if (!containsIgnoringCase(provider.name, query)) continue;
        entries.push_back(provider.json);
    }
    return SandboxReply::json(pagedBody(entries, page));
}

}  // namespace sandbox
