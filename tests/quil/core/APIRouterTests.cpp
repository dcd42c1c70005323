/*
 * Checks how APIRouter turns each endpoint into a URLRequest: the full URL under the base URL, the
 * HTTP method, the header list, a 60-second timeout and an empty body. The fixture sets a fixed
 * test base before each test, and restores the default base and app version after it, because
 * these are global settings that every later request reads. The request helper builds the request,
 * records a failure when the Result is not a success, and returns the value. Other tests cover
 * percent-encoding of ids, joining the base and path with one slash, failure on a base that cannot
 * be parsed, and the defaults.
 */
#include "quil/core/APIConstants.h"
#include "quil/core/APIRouter.h"

#include "BuildSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quil {
namespace {

using Headers = std::vector<HTTPHeaders::Field>;

// Headers expected on every endpoint except SDKAuth. The loop compares whole vectors, so both
// order and content must match. The credential values come from build-settings macros.
const Headers commonSet{{"AppVersion", "v3"},
                        {"Authorization", QUIL_SDK_AUTHORIZATION_VALUE},
                        {"SDK-Secret", QUIL_SDK_SECRET_VALUE}};
// The SDKAuth header list has no Authorization or SDK-Secret, only the app version and a fixed
// User-Agent of iOS.
const Headers authenticationSet{{"AppVersion", "v3"}, {"User-Agent", "iOS"}};

class APIRouterTests : public ::testing::Test {
protected:
    // Every test starts from the same base, so expected URLs can be written out in full.
    void SetUp() override { APIConstants::setBaseURL("https://sdk.test/sdk/api/v1"); }
    // Base URL and app version are process-wide settings, and resetting both keeps a test that
    // changes them from affecting the next one.
    void TearDown() override {
        APIConstants::setBaseURL(APIConstants::defaultBaseURL);
        APIConstants::setAppVersion(APIConstants::defaultAppVersion);
    }

    // Lets each case be checked in one line, and still records a test failure when asURLRequest
    // reports one.
    static URLRequest request(const APIRouter& router) {
        Result<URLRequest> built = router.asURLRequest();
        EXPECT_TRUE(built.isSuccess());
        return built.value();
    }
};

// One table row: the router to build and what the built request must show. url leaves out the base
// and its joining slash.
struct RouterCase {
    APIRouter router;
    HTTPMethod method;
    std::string url;  // below the base URL
    // Points at one of the two shared header sets, so rows do not copy them.
    const Headers* headers;
};

TEST_F(APIRouterTests, EveryEndpointGivesItsMethodURLHeadersAndTimeOut) {
    const std::vector<RouterCase> cases{
        // The medical lists' own query: each key the case names, 0 for a missing one, no other key.
        {APIRouter::getSubCategoriesList({{"id", 7}, {"page", 1}, {"pageSize", 10}}), HTTPMethod::GET,
         "Categories/getSubCategoryOperations/7?page=1&pageSize=10", &commonSet},
        {APIRouter::getSubCategoriesList({}), HTTPMethod::GET, "Categories/getSubCategoryOperations/0?page=0&pageSize=0",
         &commonSet},
        {APIRouter::getSubCategoriesList({{"id", "12"}, {"pageSize", 10}, {"q", "x"}}), HTTPMethod::GET,
         "Categories/getSubCategoryOperations/12?page=0&pageSize=10", &commonSet},
        {APIRouter::SearchMedicalProviderListAutoComplete({}), HTTPMethod::GET,
         "Categories/getProvidersv2?categoryId=0&page=0&pageSize=0", &commonSet},
        {APIRouter::SearchMedicalProviderListAutoComplete({{"categoryId", 3}, {"page", 2}, {"pageSize", 10}, {"q", "x"}}),
         HTTPMethod::GET, "Categories/getProvidersv2?categoryId=3&page=2&pageSize=10", &commonSet},
        {APIRouter::getCarDetails("42"), HTTPMethod::GET, "CarServices/details/42", &commonSet},
        {APIRouter::getFinishingDetails("9"), HTTPMethod::GET, "Finishing/details/9", &commonSet},
        {APIRouter::getFinishingPackageDetails("5"), HTTPMethod::GET, "Finishing/PackageDetails/5", &commonSet},
        {APIRouter::getServices(), HTTPMethod::GET, "QuilCategories/main-categories", &commonSet},
        {APIRouter::GuestRegister(), HTTPMethod::POST, "patientsv2/Guest-register", &commonSet},
        {APIRouter::categories(), HTTPMethod::GET, "QuilCategories/categories", &commonSet},
        {APIRouter::getMyCart(), HTTPMethod::GET, "carts/my-cart", &commonSet},
        {APIRouter::SDKAuth(), HTTPMethod::POST, "SDKAuth/auth", &authenticationSet},
        {APIRouter::getCarServiceCategories(), HTTPMethod::GET, "CarServices/CarServiceCategories", &commonSet},
        {APIRouter::getCarServiceProvidersByCategoryId(), HTTPMethod::GET, "CarServices/GetProvidersByCategoryId",
         &commonSet},
        {APIRouter::getFinishingCategories(), HTTPMethod::GET, "Finishing/FinishingCategories", &commonSet},
        {APIRouter::getFinishingServiceProvidersByCategoryId(), HTTPMethod::GET, "Finishing/GetProvidersByCategoryId",
         &commonSet},
        {APIRouter::carServices(), HTTPMethod::GET, "CarServices", &commonSet},
        {APIRouter::preCarServices(), HTTPMethod::GET, "CarServices/PreCarServices", &commonSet},
        {APIRouter::installment(), HTTPMethod::GET, "Installments", &commonSet},
        {APIRouter::getWeddingServiceCategories(), HTTPMethod::GET, "Wedding/WeddingCategoriesWithFeatured", &commonSet},
        {APIRouter::getWeddingProvidersByCategoryId(), HTTPMethod::GET, "Wedding/GetProvidersByCategoryId", &commonSet},
        {APIRouter::WeddingPreFilter(), HTTPMethod::GET, "Wedding/preFilter", &commonSet},
        {APIRouter::getWeddingDetails(), HTTPMethod::GET, "Wedding/details", &commonSet},
        {APIRouter::getWeddingPackageDetails(), HTTPMethod::GET, "Wedding/PackageDetails", &commonSet},
    };
    // Every row gets the same five checks. SCOPED_TRACE labels any failure with the row's relative
    // URL, so the failing endpoint can be identified.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        URLRequest built = request(c.router);
        EXPECT_EQ(built.url.absoluteString(), "https://sdk.test/sdk/api/v1/" + c.url);
        EXPECT_EQ(built.method, c.method);
        EXPECT_EQ(built.headers(), *c.headers);
        EXPECT_EQ(built.timeoutInterval, std::chrono::seconds(60));
        EXPECT_TRUE(built.body.empty());
    }
}

// path() returns the stored path text without the base. SDKAuth keeps a leading slash that the
// join in asURLRequest drops (compare the first test). An id is percent-encoded into a single
// segment, and a missing id becomes 0.
TEST_F(APIRouterTests, PathsAreTheTableTextsWithIdsAsOneSegment) {
    EXPECT_EQ(APIRouter::SDKAuth().path(), "/SDKAuth/auth");
    EXPECT_EQ(APIRouter::carServices().path(), "CarServices");
    EXPECT_EQ(APIRouter::getCarDetails("42").path(), "CarServices/details/42");
    EXPECT_EQ(APIRouter::getSubCategoriesList({{"id", 7}, {"page", 1}}).path(), "Categories/getSubCategoryOperations/7");
    EXPECT_EQ(APIRouter::getSubCategoriesList({{"page", 1}}).path(), "Categories/getSubCategoryOperations/0");
    // '/', '?', '#' and space become %2F, %3F, %23 and %20, so an id cannot add segments, a query
    // or a fragment.
    EXPECT_EQ(APIRouter::getCarDetails("a/b?c#d e").path(), "CarServices/details/a%2Fb%3Fc%23d%20e");
}

TEST_F(APIRouterTests, AnIdCannotChangeTheTarget) {
    // The id tries parent-directory steps, extra segments, a query, a fragment, an already-encoded
    // slash and raw non-ASCII bytes.
    const std::string hostile = "../x/y?admin=1#frag %2F\xd8\xa7";
    // '%' itself becomes %25, so the pre-encoded %2F turns into %252F and stays literal text. The
    // dots are kept, and each raw byte is escaped on its own.
    const std::string encoded = "..%2Fx%2Fy%3Fadmin%3D1%23frag%20%252F%D8%A7";
    const std::vector<std::pair<APIRouter, std::string>> cases{
        {APIRouter::getCarDetails(hostile), "CarServices/details/" + encoded},
        {APIRouter::getFinishingDetails(hostile), "Finishing/details/" + encoded},
        {APIRouter::getFinishingPackageDetails(hostile), "Finishing/PackageDetails/" + encoded},
        {APIRouter::getSubCategoriesList({{"id", hostile}}),
         "Categories/getSubCategoryOperations/" + encoded + "?page=0&pageSize=0"},
    };
    for (const auto& [router, url] : cases) {
        URLRequest built = request(router);
        EXPECT_EQ(built.url.absoluteString(), "https://sdk.test/sdk/api/v1/" + url);
        // The path's last slash must sit just before the encoded id, which proves the id stays the
        // single final segment. For the list endpoint the query is not part of path(), so the same
        // arithmetic holds.
        EXPECT_EQ(built.url.path().rfind('/'), built.url.path().size() - encoded.size() - 1);
    }
}

// A base with zero, one or two trailing slashes still joins with exactly one slash. This also
// holds for SDKAuth, whose path already starts with a slash.
TEST_F(APIRouterTests, BaseAndPathJoinWithExactlyOneSlash) {
    for (const char* base : {"https://sdk.test/sdk/api/v1", "https://sdk.test/sdk/api/v1/",
                             "https://sdk.test/sdk/api/v1//"}) {
        APIConstants::setBaseURL(base);
        EXPECT_EQ(request(APIRouter::SDKAuth()).url.absoluteString(), "https://sdk.test/sdk/api/v1/SDKAuth/auth");
        EXPECT_EQ(request(APIRouter::getMyCart()).url.absoluteString(), "https://sdk.test/sdk/api/v1/carts/my-cart");
    }
}

// Settings are read when the request is built, not when the router is made. A changed app version
// therefore shows in both header sets.
TEST_F(APIRouterTests, SettingsAreReadByEveryLaterRequest) {
    APIConstants::setAppVersion("v9");
    EXPECT_EQ(request(APIRouter::getServices()).value("AppVersion"), "v9");
    EXPECT_EQ(request(APIRouter::SDKAuth()).value("AppVersion"), "v9");

    // A base that cannot be parsed makes asURLRequest return a failure. The error message quotes
    // the raw base, and its status code is 0.
    APIConstants::setBaseURL("not a url");
    Result<URLRequest> built = APIRouter::getServices().asURLRequest();
    ASSERT_TRUE(built.isFailure());
    EXPECT_EQ(built.error().localizedDescription(), "URL is not valid: not a url");
    EXPECT_EQ(built.error().statusCode, 0);
}

TEST_F(APIRouterTests, DefaultsAreAnHttpsPlaceholderAndV3) {
    // Called directly to restore the defaults in the middle of the test. The fixture calls it
    // again afterwards, which only sets the same values a second time.
    TearDown();
    EXPECT_EQ(APIConstants::baseURL().rfind("https://", 0), 0u);
    // 11 is the length of "/sdk/api/v1", so the default base must end with that suffix.
    EXPECT_EQ(APIConstants::baseURL().substr(APIConstants::baseURL().size() - 11), "/sdk/api/v1");
    EXPECT_EQ(APIConstants::appVersion(), "v3");
}

}  // namespace
}  // namespace quil
