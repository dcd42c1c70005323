/*
 * Tests the sandbox's wedding routes over loopback: the paged categories with their featured
 * provider strips, the provider list narrowed by category, city and text query, and the pre-filter
 * lists. Each GET goes through get(), which checks the status and parses the body without
 * throwing. expectPage adds the paging checks, and names() pulls one string member from each entry
 * of a list.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/platform/net/LoopbackFixture.h"

namespace quil {
namespace {

// The query is appended to a path that already ends in '?'.
struct WeddingPageCase {
    const char* query;
    long long totalRecords;
    long long totalPages;
    std::size_t onPage;
};

class WeddingRoutesTest : public LoopbackFixture {
protected:
    // The reply to GET `pathAndQuery`; its body as JSON when it is JSON.
    nlohmann::json get(const std::string& pathAndQuery, int expectedStatus = 200) {
        const DataResponse response = send(api(pathAndQuery));
        EXPECT_EQ(response.statusCode, expectedStatus) << pathAndQuery << ": " << response.body;
        return nlohmann::json::parse(response.body, nullptr, false);
    }

    // The list reply to GET `path` with the case's query, its paging checked against the case.
    nlohmann::json expectPage(const std::string& path, const WeddingPageCase& c) {
        auto reply = get(path + c.query);
        EXPECT_EQ(reply.at("totalRecords"), c.totalRecords) << c.query;
        EXPECT_EQ(reply.at("totalPages"), c.totalPages) << c.query;
        EXPECT_EQ(reply.at("data").size(), c.onPage) << c.query;
        return reply;
    }

    // at() requires each entry to hold the member, and get<std::string> requires that member to be
    // a string.
    static std::vector<std::string> names(const nlohmann::json& list, const char* member = "name") {
        std::vector<std::string> found;
        for (const auto& entry : list) found.push_back(entry.at(member).get<std::string>());
        return found;
    }
};

TEST_F(WeddingRoutesTest, CategoriesWithFeaturedComeTenAPageForMainCategoryElevenOnly) {
    // 13 categories at pageSize 10 give 2 pages of 10 and 3; at pageSize 5 they give 3 pages of 5,
    // 5 and 3. Without page and pageSize the reply is the first page of 10. Any other
    // MainCategoryId gives an empty list with 0 pages.
    const WeddingPageCase cases[] = {
        {"page=1&pageSize=10&MainCategoryId=11", 13, 2, 10},
        {"page=2&pageSize=10&MainCategoryId=11", 13, 2, 3},
        {"page=3&pageSize=10&MainCategoryId=11", 13, 2, 0},
        {"MainCategoryId=11", 13, 2, 10},
        {"page=1&pageSize=5&MainCategoryId=11", 13, 3, 5},
        {"page=1&pageSize=10&MainCategoryId=5", 0, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(expectPage("/Wedding/WeddingCategoriesWithFeatured?", c).at("status"), true) << c.query;
    // MainCategoryId is required, and page and pageSize must be positive numbers when given.
    for (const char* refused : {"page=1&pageSize=10", "page=0&MainCategoryId=11", "page=x&MainCategoryId=11",
                                "pageSize=0&MainCategoryId=11", "MainCategoryId=eleven"})
        get(std::string("/Wedding/WeddingCategoriesWithFeatured?") + refused, 400);
}

TEST_F(WeddingRoutesTest, StripsHoldTheFeaturedProvidersAsTheListsSendThem) {
    const auto categories = get("/Wedding/WeddingCategoriesWithFeatured?page=1&pageSize=10&MainCategoryId=11").at("data");
    const auto& halls = categories.at(0);
    // The first category is the halls, whose strip holds 7 providers.
    EXPECT_EQ(halls.at("categoryId"), 1);
    EXPECT_EQ(halls.at("categoryName"), "Wedding halls");
    const auto& strip = halls.at("featuredWedding");
    ASSERT_EQ(strip.size(), 7u);
    // A planner featured among the halls keeps its own category.
    EXPECT_EQ(strip.at(6).at("name"), "Dream Day Planners");
    EXPECT_EQ(strip.at(6).at("categoryId"), 3);
    bool withLogo = false;
    bool withoutLogo = false;
    for (const auto& provider : strip) {
        (provider.contains("logoUrl") ? withLogo : withoutLogo) = true;
        // Strip entries leave out members the full provider lists carry, such as name2. Some carry
        // a logoUrl while others do not.
        for (const char* own : {"cityIds", "featuredIn", "name2"}) EXPECT_FALSE(provider.contains(own)) << own;
    }
    EXPECT_TRUE(withLogo && withoutLogo);
    // The tenth category has no providers, so its strip is an empty list.
    EXPECT_TRUE(categories.at(9).at("featuredWedding").empty()) << "a category without providers";
}

TEST_F(WeddingRoutesTest, ProvidersAreNarrowedByEachParameterGivenAndPaged) {
    // The filters narrow together. CategoryId 1 alone gives 25 records in pages of 10, 10 and 5;
    // adding CityId 1 leaves 10; and CityId 7 with Query "hall" leaves 3. An empty Query filters
    // nothing and returns all 59.
    const WeddingPageCase cases[] = {
        {"page=1&CategoryId=1&pageSize=10", 25, 3, 10},
        {"page=3&CategoryId=1&pageSize=10", 25, 3, 5},
        {"page=4&CategoryId=1&pageSize=10", 25, 3, 0},
        {"page=1&CategoryId=3&pageSize=10", 10, 1, 10},
        {"page=1&Query=royal&pageSize=10", 3, 1, 3},
        {"page=1&Query=&pageSize=10", 59, 6, 10},
        {"page=1&Query=nothing%20like%20it&pageSize=10", 0, 0, 0},
        {"page=1&pageSize=10&CityId=2", 18, 2, 10},
        {"page=1&pageSize=10&CityId=7", 12, 2, 10},
        {"page=1&pageSize=10&CategoryId=1&CityId=1", 10, 1, 10},
        {"page=1&pageSize=10&CategoryId=1&CityId=7&Query=hall", 3, 1, 3},
    };
    for (const auto& c : cases) expectPage("/Wedding/GetProvidersByCategoryId?", c);
    // The text query ignores case, and two entries share the name "Royal Halls".
    const auto royal = get("/Wedding/GetProvidersByCategoryId?page=1&Query=ROYAL&pageSize=10").at("data");
    EXPECT_EQ(names(royal), (std::vector<std::string>{"Royal Halls", "Royal Halls", "Royal Touch Events"}));
    // A non-numeric or empty id, a negative page and a pageSize of 101 are each refused with 400.
    for (const char* refused : {"CategoryId=one", "CityId=", "page=-1", "pageSize=101"})
        get(std::string("/Wedding/GetProvidersByCategoryId?") + refused, 400);
}

TEST_F(WeddingRoutesTest, PreFilterListsSubCategoriesCitiesAndEveryProvidersNames) {
    const auto data = get("/Wedding/preFilter").at("data");
    // The 13 categories match the count the paged category list reports.
    EXPECT_EQ(data.at("categories").size(), 13u);
    const auto cities = names(data.at("cities"));
    // The cities come in sample order, and "Giza" appears twice because duplicates are kept.
    EXPECT_EQ(cities, (std::vector<std::string>{"Cairo", "Giza", "Alexandria", "Mansoura", "Luxor", "Giza"}));
    EXPECT_EQ(data.at("cities").at(0).at("areas").size(), 3u);
    const auto& providers = data.at("weddingProviderList");
    // All 59 providers are listed, the same count an empty Query returns, and each one carries
    // name2 as a string.
    EXPECT_EQ(providers.size(), 59u);
    const auto providerNames = names(providers);
    EXPECT_EQ(std::count(providerNames.begin(), providerNames.end(), "Royal Halls"), 2);
    for (const auto& provider : providers) EXPECT_TRUE(provider.at("name2").is_string());
}

}  // namespace
}  // namespace quil
