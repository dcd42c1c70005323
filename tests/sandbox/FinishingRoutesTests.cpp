/*
 * Exercises the finishing list routes of the loopback server through parsed JSON replies. get
 * checks the status code and parses the body. expectPage builds on it to check the status flag,
 * the paging totals and the number of items on one page. The cases cover categories paged ten at a
 * time, provider search by category or by text, refused parameters, the range of data shapes the
 * sample holds, and a page that fails once before it answers.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>
#include <string>

#include "tests/platform/net/LoopbackFixture.h"

namespace quil {
namespace {

// Expected paging for one query: the record and page totals the reply reports, and how many items
// its data array holds.
struct FinishingPageCase {
    const char* query;
    long long totalRecords;
    long long totalPages;
    std::size_t onPage;
};

class FinishingRoutesTest : public LoopbackFixture {
protected:
    nlohmann::json get(const std::string& pathAndQuery, int expectedStatus = 200) {
        const DataResponse response = send(api(pathAndQuery));
        EXPECT_EQ(response.statusCode, expectedStatus) << pathAndQuery << ": " << response.body;
        // Parsing is non-throwing: a body that is not JSON gives a discarded value here, and the
        // later .at calls then fail the test by throwing.
        return nlohmann::json::parse(response.body, nullptr, false);
    }

    // path must end in '?' because the case's query is appended directly.
    nlohmann::json expectPage(const std::string& path, const FinishingPageCase& c) {
        auto reply = get(path + c.query);
        EXPECT_EQ(reply.at("status"), true) << c.query;
        EXPECT_EQ(reply.at("totalRecords"), c.totalRecords) << c.query;
        EXPECT_EQ(reply.at("totalPages"), c.totalPages) << c.query;
        EXPECT_EQ(reply.at("data").size(), c.onPage) << c.query;
        return reply;
    }
};

TEST_F(FinishingRoutesTest, CategoriesComeTenAPageWithStripsOfAtMostEight) {
    // Thirteen categories at ten per page give two pages, 10 then 3. A page past the end still
    // succeeds but holds 0 items.
    const FinishingPageCase cases[] = {
        {"page=1&pageSize=10", 13, 2, 10},
        {"page=2&pageSize=10", 13, 2, 3},
        {"page=3&pageSize=10", 13, 2, 0},
    };
    for (const auto& c : cases) expectPage("/Finishing/FinishingCategories?", c);
    // Each refused query must get 400: page 0, a non-numeric page, and a pageSize above 100.
    for (const char* refused : {"page=0", "page=x", "pageSize=101"})
        get(std::string("/Finishing/FinishingCategories?") + refused, 400);

    const auto first = get("/Finishing/FinishingCategories?page=1&pageSize=10").at("data");
    EXPECT_EQ(first.at(0).at("id"), 1);
    EXPECT_EQ(first.at(0).at("name"), "Painting");
    // The first category's provider strip holds eight entries, the most a strip may have.
    EXPECT_EQ(first.at(0).at("finshingProviders").size(), 8u);
    const auto last = get("/Finishing/FinishingCategories?page=2&pageSize=10").at("data");
    // Index 2 on page 2 is the thirteenth and last category.
    EXPECT_TRUE(last.at(2).at("finshingProviders").empty()) << "a category without providers";
}

// The sample data covers what the screens must show: texts as ids, providers with and without
// logos, whole and fractional numbers, missing numbers and several pricing types.
TEST_F(FinishingRoutesTest, ProvidersCoverTheShapesTheScreensShow) {
    // One page of up to 100 providers matching "co" collects the sample data in a single request.
    const auto all = get("/Finishing/GetProvidersByCategoryId?page=1&pageSize=100&query=co").at("data");
    bool logo = false, noLogo = false, wholeRating = false, fractionalPrice = false, noPrice = false;
    std::set<std::string> pricingTypes;
    for (const auto& provider : all) {
        EXPECT_TRUE(provider.at("id").is_string());
        EXPECT_FALSE(provider.contains("categoryId"));
        (provider.contains("logoUrl") ? logo : noLogo) = true;
        if (provider.contains("rating") && provider.at("rating").is_number_integer()) wholeRating = true;
        if (!provider.contains("pricePerMeter")) noPrice = true;
        if (provider.contains("pricePerMeter") && !provider.at("pricePerMeter").is_number_integer())
            fractionalPrice = true;
        if (provider.contains("pricingType")) pricingTypes.insert(provider.at("pricingType").get<std::string>());
    }
    // All five shapes must appear at least once across the collected providers.
    EXPECT_TRUE(logo && noLogo && wholeRating && fractionalPrice && noPrice);
    EXPECT_GE(pricingTypes.size(), 3u);
}

TEST_F(FinishingRoutesTest, ProvidersByCategoryAndByQueryArePagedWithConsistentTotals) {
    // Twenty-five matches at ten per page give three pages, the last holding 5. The text query
    // ignores case, so "painting" and "PAINTING" give the same totals. No match, or an empty
    // query, reports 0 records and 0 pages.
    const FinishingPageCase cases[] = {
        {"page=1&pageSize=10&categoryId=1", 25, 3, 10},
        {"page=3&pageSize=10&categoryId=1", 25, 3, 5},
        {"page=1&pageSize=10&categoryId=13", 0, 0, 0},
        {"page=1&pageSize=10&query=painting", 25, 3, 10},
        {"page=3&pageSize=10&query=PAINTING", 25, 3, 5},
        {"page=1&pageSize=10&query=zzz", 0, 0, 0},
        {"page=1&pageSize=10&query=", 0, 0, 0},
    };
    for (const auto& c : cases) expectPage("/Finishing/GetProvidersByCategoryId?", c);
    // Each must get 400: a page with neither categoryId nor query, a non-numeric categoryId, and
    // page 0.
    for (const char* refused : {"page=1", "page=1&categoryId=one", "page=0&categoryId=1"})
        get(std::string("/Finishing/GetProvidersByCategoryId?") + refused, 400);
}

// The order matters. Page 1 (15 records, so 2 pages) answers normally. The first page-2 request
// must then fail with 500 and status false. The next page-2 request answers with the remaining 5,
// and so does the one after.
TEST_F(FinishingRoutesTest, TheFlooringSecondPageFailsOnceThenAnswers) {
    const std::string page2 = "/Finishing/GetProvidersByCategoryId?page=2&pageSize=10&categoryId=2";
    expectPage("/Finishing/GetProvidersByCategoryId?", {"page=1&pageSize=10&categoryId=2", 15, 2, 10});
    EXPECT_EQ(get(page2, 500).at("status"), false);
    expectPage("/Finishing/GetProvidersByCategoryId?", {"page=2&pageSize=10&categoryId=2", 15, 2, 5});
    get(page2, 200);
}

}  // namespace
}  // namespace quil
