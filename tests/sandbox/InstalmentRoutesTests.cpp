/*
 * Checks the loopback server's instalment-plan route and its finishing package details route.
 * Plans are looked up by a numeric serviceType. Known types list plans, and unknown ones give an
 * empty list. A missing, empty, negative or non-numeric type is refused with 400 and an error
 * naming the problem. Packages are found by id, and both routes answer 401 without credentials.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/net/URL.h"
#include "tests/platform/net/LoopbackFixture.h"

namespace {

class InstalmentRoutesTest : public LoopbackFixture {
protected:
    // Credentials are on by default, and only the two checks at 370 and 371 turn them off.
    DataResponse get(const std::string& pathAndQuery, bool withCredentials = true) {
        return send(api(pathAndQuery, withCredentials));
    }
};

// Types 7, 5 and 8 answer plans whose first id is 701, 501 and 801. Extra parameters such as
// categoryId or an empty operation id do not break the lookup. Types 1 and 42 answer 200 with an
// empty data array rather than an error. An encoded slash in a package id gives the same 404 as an
// unknown id.
TEST_F(InstalmentRoutesTest, AnswersPlansByServiceTypeAndPackagesById) {
    const struct {
        const char* pathAndQuery;
        int status;
        const char* bodyStart;
    } cases[] = {
        {"/Installments?serviceType=7&isCustomOperation=false&kelvornOperationId=", 200,
         R"({"status":true,"data":[{"id":701,)"},
        {"/Installments?serviceType=5&categoryId=3", 200, R"({"status":true,"data":[{"id":501,)"},
        {"/Installments?serviceType=8", 200, R"({"status":true,"data":[{"id":801,)"},
        {"/Installments?serviceType=1", 200, R"({"status":true,"data":[]})"},
        {"/Installments?serviceType=42", 200, R"({"status":true,"data":[]})"},
        {"/Installments", 400, R"({"errors":[{"code":1,"error":"serviceType is required"}])"},
        {"/Installments?serviceType=", 400, R"({"errors":[{"code":1,"error":"serviceType is required"}])"},
        {"/Installments?serviceType=-7", 400, R"({"errors":[{"code":1,"error":"serviceType must be a number"}])"},
        {"/Installments?serviceType=car", 400, R"({"errors":[{"code":1,"error":"serviceType must be a number"}])"},
        {"/Finishing/PackageDetails/101", 200, R"({"status":true,"data":{"id":"101",)"},
        {"/Finishing/PackageDetails/102", 200, R"({"status":true,"data":{"id":"102",)"},
        {"/Finishing/PackageDetails/103", 404, R"({"message":"No package with this id","status":false})"},
        {"/Finishing/PackageDetails/10%2F1", 404, R"({"message":"No package with this id","status":false})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pathAndQuery);
        const DataResponse response = get(c.pathAndQuery);
        EXPECT_EQ(response.statusCode, c.status);
        // A prefix test: the body must start with bodyStart, and rfind from position 0 returns 0
        // only then.
        EXPECT_EQ(response.body.rfind(c.bodyStart, 0), 0u) << response.body;
    }
    // Both routes must refuse an unauthenticated request even when the same request with
    // credentials succeeds.
    EXPECT_EQ(get("/Installments?serviceType=7", false).statusCode, 401);
    EXPECT_EQ(get("/Finishing/PackageDetails/101", false).statusCode, 401);
}

}  // namespace
