/*
 * Builds all wedding route data once, from "wedding/wedding.json", when the object is constructed,
 * and then answers three GET routes from that stored data. The constructor turns categories and
 * providers into vectors. For each provider it keeps the reply JSON with the sandbox-only members
 * erased, and keeps the filter fields (category, cities, featured-in) apart from it. It also dumps
 * the whole preFilter reply into one string. The handlers only read these members. Each checks its
 * query parameters first and returns the error reply before any filtering, then hands string
 * entries to pagedReply.
 */
#include "sandbox/server/WeddingRoutes.h"

#include "sandbox/server/CaseInsensitive.h"
#include "sandbox/server/QueryNumbers.h"
#include "sandbox/server/SandboxPaging.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace sandbox {

namespace {

// Members that the constructor reads for filtering and for the preFilter names, then erases from
// the provider JSON that the lists send.
constexpr const char* weddingSandboxOnlyMembers[] = {"cityIds", "featuredIn", "name2"};

// A missing member gives an empty vector. So a provider without "cityIds" never matches a CityId
// filter, and one without "featuredIn" is featured in no category. A member that is present but is
// not an array of numbers makes nlohmann throw.
std::vector<long long> numbers(const nlohmann::ordered_json& object, const char* member) {
    std::vector<long long> values;
    if (object.contains(member)) values = object.at(member).get<std::vector<long long>>();
    return values;
}

bool containsValue(const std::vector<long long>& values, long long value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

// nlohmann's at() throws when a required member is missing, so construction fails if any of these
// is absent: "categories", "providers", "cities", a category's "id" or "name", or a provider's
// "name" or "name2".
WeddingRoutes::WeddingRoutes(const SandboxData& data) {
    const auto document = nlohmann::ordered_json::parse(data.readFile("wedding/wedding.json"));
    for (const auto& category : document.at("categories"))
        categories_.push_back(Category{category.at("id").get<long long>(), category.at("name").get<std::string>()});

    // Collects {name, name2} for every provider in file order, for the preFilter
    // "weddingProviderList".
    auto names = nlohmann::ordered_json::array();
    for (const auto& entry : document.at("providers")) {
        Provider provider;
        provider.name = entry.at("name").get<std::string>();
        // A provider without "categoryId" keeps an empty optional. It never equals a requested
        // CategoryId, so it is listed only when no CategoryId is given.
        if (entry.contains("categoryId")) provider.categoryId = entry.at("categoryId").get<long long>();
        provider.cityIds = numbers(entry, "cityIds");
        provider.featuredIn = numbers(entry, "featuredIn");
        // "name2" is read here, before the erase below removes it from the reply copy.
        names.push_back({{"name", provider.name}, {"name2", entry.at("name2")}});
        // The erase works on a copy, so the parsed document stays whole. Because the JSON is
        // ordered_json, the dump keeps the file's member order.
        auto reply = entry;
        for (const char* member : weddingSandboxOnlyMembers) reply.erase(member);
        provider.json = reply.dump();
        providers_.push_back(std::move(provider));
    }

    // Categories and cities pass through exactly as they appear in the file. Only the provider
    // list is rebuilt, from the names gathered above.
    const nlohmann::ordered_json filter = {{"status", true},
                                           {"data",
                                            {{"categories", document.at("categories")},
                                             {"cities", document.at("cities")},
                                             {"weddingProviderList", names}}}};
    // Dumped once, so every preFilter request gets the same bytes with no work per request.
    preFilterReply_ = filter.dump();
}

// Each handler captures this, so the route table must not be used after this object is destroyed.
void WeddingRoutes::addTo(RouteTable& table) const {
    table.get("Wedding/WeddingCategoriesWithFeatured",
              [this](const SandboxRequest& request) { return categoriesWithFeatured(request); });
    table.get("Wedding/GetProvidersByCategoryId",
              [this](const SandboxRequest& request) { return providersByCategory(request); });
    table.get("Wedding/preFilter", [this](const SandboxRequest&) { return SandboxReply::json(preFilterReply_); });
}

// Built by string concatenation so that each provider's stored JSON goes in verbatim, without
// being parsed again. The category name goes through nlohmann's dump to get JSON quoting. For
// example, category {3, "Halls"} yields
// {"categoryId":3,"categoryName":"Halls","featuredWedding":...}, where featuredWedding holds every
// provider whose featuredIn contains 3, in file order.
std::string WeddingRoutes::categoryJSON(const Category& category) const {
    std::vector<std::string> featured;
    for (const Provider& provider : providers_)
        if (containsValue(provider.featuredIn, category.id)) featured.push_back(provider.json);
    return R"({"categoryId":)" + std::to_string(category.id) + R"(,"categoryName":)" +
           nlohmann::json(category.name).dump() + R"(,"featuredWedding":)" + jsonArray(featured) + "}";
}

// Paging is read before MainCategoryId, so a bad page is reported even when the main category is
// also missing.
SandboxReply WeddingRoutes::categoriesWithFeatured(const SandboxRequest& request) const {
    Paging paging;
    if (auto error = readPaging(request, paging)) return *error;
    std::optional<long long> mainCategory;
    if (auto error = readNumber(request, "MainCategoryId", mainCategory)) return *error;
    if (!mainCategory) return SandboxReply::invalidField("MainCategoryId is required");
    std::vector<std::string> entries;
    // Any other main category is still a valid request. For example, 12 yields an empty paged
    // reply rather than an error, while 11 lists every category.
    if (*mainCategory == weddingMainCategoryId)
        for (const Category& category : categories_) entries.push_back(categoryJSON(category));
    return pagedReply(entries, paging);
}

// Every filter is optional, and the filters combine. An absent Query is passed to
// containsIgnoringCase as the empty string.
SandboxReply WeddingRoutes::providersByCategory(const SandboxRequest& request) const {
    Paging paging;
    if (auto error = readPaging(request, paging)) return *error;
    std::optional<long long> categoryId;
    std::optional<long long> cityId;
    if (auto error = readNumber(request, "CategoryId", categoryId)) return *error;
    if (auto error = readNumber(request, "CityId", cityId)) return *error;
    const std::string query = request.queryValue("Query").value_or("");
    std::vector<std::string> entries;
    for (const Provider& provider : providers_) {
        // This compares two optionals. When CategoryId is given, a provider with no category, or a
        // different one, is skipped.
        if (categoryId && provider.categoryId != categoryId) continue;
        if (cityId && !containsValue(provider.cityIds, *cityId)) continue;
        if (!containsIgnoringCase(provider.name, query)) continue;
        entries.push_back(provider.json);
    }
    // Entries keep provider file order, so a given page always holds the same providers.
    return pagedReply(entries, paging);
}

}  // namespace sandbox
