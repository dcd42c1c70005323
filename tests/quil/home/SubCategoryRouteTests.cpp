/*
 * Checks the sandbox server's category routes, both through APICLient and with raw HTTP requests.
 * It covers the ten main categories and their pictures, sub-category lookups by main category id
 * with their status codes, and the decoding of the medical sub-categories. The fixture's server
 * answers API routes and assets on a local port. drain runs pending work, so a request's
 * completion has fired before its outcome is read.
 */
#include "HomeTestFixture.h"

#include "quil/core/APICLient.h"
#include "quil/core/json/JsonCoding.h"
#include "quil/home/categories/CategoriesModel.h"
#include "quil/home/services/ServicesModel.h"

#include "BuildSettings.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <optional>
#include <string>
#include <vector>

namespace quil {
namespace {

class SandboxCategoryRoutesTest : public HomeTestFixture {
protected:
    // Runs one query and waits for it with drain; the optional stays empty if the completion has
    // not been called by then.
    template <typename Model>
    std::optional<Result<Model>> fetch(const Parameters& params, const APIRouter& router) {
        std::optional<Result<Model>> outcome;
        APICLient().executeQuery<Model>(params, router, [&outcome](Result<Model> result) { outcome = std::move(result); });
        drain();
        return outcome;
    }
};

TEST_F(SandboxCategoryRoutesTest, ServesTheTenMainCategoriesWithPicturesOnTheAssetServer) {
    auto outcome = fetch<ServicesModel>({}, APIRouter::getServices());
    ASSERT_TRUE(outcome && outcome->isSuccess());
    const auto& data = outcome->value().data;
    ASSERT_EQ(data.size(), 10u);
    for (int index = 0; index < 10; ++index) {
        // Types come back in order with raw values 1 to 10, so data[0] is type 1 and data[9] is
        // type 10.
        EXPECT_EQ(rawValue(data[static_cast<std::size_t>(index)].type), index + 1);
        const std::string& picture = data[static_cast<std::size_t>(index)].image;
        // Each picture path is fetched under /assets/ with no credentials and must come back with
        // status 200 as a PNG.
        auto served = httplib::Client("127.0.0.1", server.port()).Get("/assets/" + picture);
        ASSERT_TRUE(served) << picture;
        EXPECT_EQ(served->status, 200) << picture;
        EXPECT_EQ(served->get_header_value("Content-Type"), "image/png") << picture;
    }
}

// One sub-category query: the text after '?', the expected HTTP status and, on 200, the expected
// number of items.
struct SubCategoryCase {
    const char* query;
    int status;
    std::size_t count;
};

TEST_F(SandboxCategoryRoutesTest, ServesSubCategoriesByMainCategory) {
    // An unknown main id such as 99 answers 200 with no items, while a missing, empty or
    // non-numeric id answers 400.
    const std::vector<SubCategoryCase> cases = {
        {"maincategoryId=1", 200, 8}, {"maincategoryId=5", 200, 0}, {"maincategoryId=99", 200, 0},
        {"", 400, 0},                 {"maincategoryId=", 400, 0},  {"maincategoryId=one", 400, 0}};
    httplib::Client client("127.0.0.1", server.port());
    const httplib::Headers credentials = {{"Authorization", QUIL_SDK_AUTHORIZATION_VALUE},
                                          {"SDK-Secret", QUIL_SDK_SECRET_VALUE}};
    for (const auto& each : cases) {
        auto served = client.Get(std::string("/sdk/api/v1/QuilCategories/categories?") + each.query, credentials);
        ASSERT_TRUE(served) << each.query;
        EXPECT_EQ(served->status, each.status) << each.query;
        // Error replies are not decoded.
        if (each.status != 200) continue;
        std::string error;
        auto model = JsonCoding::decode<CategoriesModel>(served->body, error);
        ASSERT_TRUE(model) << error;
        EXPECT_EQ(model->data.size(), each.count) << each.query;
    }
    // The same valid query sent without the two credential headers is refused with 401.
    auto anonymous = client.Get("/sdk/api/v1/QuilCategories/categories?maincategoryId=1");
    ASSERT_TRUE(anonymous);
    EXPECT_EQ(anonymous->status, 401);
}

TEST_F(SandboxCategoryRoutesTest, TheMedicalCategoriesDecodeAndOneHasNoPicture) {
    auto outcome = fetch<CategoriesModel>({{"maincategoryId", 1}}, APIRouter::categories());
    ASSERT_TRUE(outcome && outcome->isSuccess());
    const auto& data = outcome->value().data;
    ASSERT_EQ(data.size(), 8u);
    EXPECT_EQ(data.front().name, "Hospitals");
    EXPECT_EQ(data.front().image, "uploads/medical/hospitals.png");
    // The last item carries no picture, which decodes to an empty optional.
    EXPECT_EQ(data.back().image, std::nullopt);
}

}  // namespace
}  // namespace quil
