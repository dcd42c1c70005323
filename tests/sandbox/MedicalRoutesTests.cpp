/*
 * Checks the sandbox's provider and operation list routes over loopback through LoopbackFixture.
 * Each GET goes out through the fixture's api(), has its status checked and its body parsed. The
 * paging totals, the 400 refusals and the variety of the sample rows are then compared with fixed
 * expectations.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "tests/platform/net/LoopbackFixture.h"

namespace quil {
namespace {

// One paging case: the expected totals and row count for a path with its query. For example, 24
// records at pageSize 10 make 3 pages of 10, 10 and 4, so page 4 holds 0.
struct MedicalPageCase {
    std::string pathAndQuery;
    long long totalRecords;
    long long totalPages;
    std::size_t onPage;
};

class MedicalRoutesTest : public LoopbackFixture {
protected:
    nlohmann::json get(const std::string& pathAndQuery, int expectedStatus = 200) {
        const DataResponse response = send(api(pathAndQuery));
        EXPECT_EQ(response.statusCode, expectedStatus) << pathAndQuery << ": " << response.body;
        // Parsing with exceptions off turns a non-JSON body into a discarded value instead of
        // throwing, so a 400 reply does not abort the test.
        return nlohmann::json::parse(response.body, nullptr, false);
    }
};

TEST_F(MedicalRoutesTest, ProvidersAndOperationsComePagedForCategorySevenOnly) {
    const MedicalPageCase cases[] = {
        {"/Categories/getProvidersv2?categoryId=7&page=1&pageSize=10", 24, 3, 10},
        {"/Categories/getProvidersv2?categoryId=7&page=3&pageSize=10", 24, 3, 4},
        {"/Categories/getProvidersv2?categoryId=7&page=4&pageSize=10", 24, 3, 0},
        {"/Categories/getProvidersv2?categoryId=3&page=1&pageSize=10", 0, 0, 0},
        {"/Categories/getSubCategoryOperations/7?page=1&pageSize=10", 14, 2, 10},
        {"/Categories/getSubCategoryOperations/7?page=2&pageSize=10", 14, 2, 4},
        {"/Categories/getSubCategoryOperations/8?page=1&pageSize=10", 0, 0, 0},
    };
    for (const auto& c : cases) {
        const auto reply = get(c.pathAndQuery);
        EXPECT_EQ(reply.at("status"), true) << c.pathAndQuery;
        EXPECT_EQ(reply.at("totalRecords"), c.totalRecords) << c.pathAndQuery;
        EXPECT_EQ(reply.at("totalPages"), c.totalPages) << c.pathAndQuery;
        EXPECT_EQ(reply.at("data").size(), c.onPage) << c.pathAndQuery;
    }
    // A non-numeric id, page 0 and pageSize 0 must each be refused with 400; their bodies are not
    // read.
    for (const char* refused :
         {"/Categories/getProvidersv2?categoryId=seven", "/Categories/getProvidersv2?page=0",
          "/Categories/getSubCategoryOperations/x?page=1", "/Categories/getSubCategoryOperations/7?pageSize=0"})
        get(refused, 400);
}

TEST_F(MedicalRoutesTest, TheSampleDataCoversWhatTheRowsShow) {
    nlohmann::json providers = nlohmann::json::array();
    // Pages 1 to 3 at pageSize 10 gather all 24 providers the first test counts.
    for (int page = 1; page <= 3; ++page) {
        const auto reply = get("/Categories/getProvidersv2?categoryId=7&pageSize=10&page=" + std::to_string(page));
        for (const auto& entry : reply.at("data")) providers.push_back(entry);
    }
    int doctors = 0, hospitals = 0, withoutImage = 0, withoutRate = 0, fractionalRate = 0, ties = 0, thousands = 0;
    for (const auto& provider : providers) {
        // A provider without "type" counts as a doctor through the default 1; only type 2 counts
        // as a hospital.
        const double price = provider.at("startFrom").get<double>();
        (provider.value("type", 1) == 2 ? hospitals : doctors) += 1;
        withoutImage += provider.contains("image") ? 0 : 1;
        withoutRate += provider.contains("rate") ? 0 : 1;
        fractionalRate += provider.contains("rate") && provider.at("rate").is_number_float() ? 1 : 0;
        // Counts prices ending in exactly .5: for 149.5, truncation gives 149 and the difference
        // is 0.5.
        ties += price - static_cast<long long>(price) == 0.5 ? 1 : 0;
        thousands += price >= 1000 ? 1 : 0;
    }
    EXPECT_GT(doctors, 0);
    EXPECT_GT(hospitals, 0);
    EXPECT_GT(withoutImage, 0);
    EXPECT_GT(withoutRate, 0);
    EXPECT_GT(fractionalRate, 0);
    EXPECT_GT(ties, 0);
    EXPECT_GT(thousands, 0);
    int favourites = 0;
    // A pageSize of 20 takes all 14 operations in one page. Favourites must then be neither none
    // nor all, so both flag values appear.
    const auto reply = get("/Categories/getSubCategoryOperations/7?page=1&pageSize=20");
    const auto& operations = reply.at("data");
    for (const auto& operation : operations) favourites += operation.at("isFavourite").get<bool>() ? 1 : 0;
    EXPECT_GT(favourites, 0);
    EXPECT_LT(favourites, static_cast<int>(operations.size()));
}

}  // namespace
}  // namespace quil
