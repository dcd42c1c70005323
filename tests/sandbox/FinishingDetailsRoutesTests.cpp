/*
 * Checks the loopback server's finishing-provider details route. It covers listed and unlisted
 * ids, percent-encoded ids, an encoded slash, a missing id and a request without credentials. A
 * final check makes sure the details body carries no categoryId key.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/net/URL.h"
#include "tests/platform/net/LoopbackFixture.h"

namespace {

class FinishingDetailsRoutesTest : public LoopbackFixture {
protected:
    // withCredentials defaults to true, so only the explicit false at 220 sends an unauthenticated
    // request.
    DataResponse get(const std::string& path, bool withCredentials = true) {
        return send(api(path, withCredentials));
    }
};

// "fin%2D102" must resolve like "fin-102". "fin-101%2Fx" must not match fin-101 and is expected to
// give 404, with any body allowed by its empty prefix.
TEST_F(FinishingDetailsRoutesTest, AnswersAListedProvidersPageAndNothingForOthers) {
    const struct {
        const char* path;
        int status;
        const char* bodyStart;
    } cases[] = {
        {"/Finishing/details/fin-101", 200, R"({"status":true,"data":{"id":"fin-101","name":"Bright Painting Co",)"},
        {"/Finishing/details/fin%2D102", 200, R"({"status":true,"data":{"id":"fin-102",)"},
        {"/Finishing/details/fin-999", 404, R"({"message":"No finishing provider with this id","status":false})"},
        {"/Finishing/details/fin-101%2Fx", 404, ""},
        {"/Finishing/details/", 404, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const DataResponse response = get(c.path);
        EXPECT_EQ(response.statusCode, c.status);
        // Prefix test: rfind from position 0 yields 0 only if the body starts with bodyStart, and
        // an empty prefix always passes.
        EXPECT_EQ(response.body.rfind(c.bodyStart, 0), 0u) << response.body;
    }
    EXPECT_EQ(get("/Finishing/details/fin-101", false).statusCode, 401);
    // The key must not appear anywhere in fin-104's body, nested members included.
    EXPECT_EQ(get("/Finishing/details/fin-104").body.find("\"categoryId\""), std::string::npos);
}

}  // namespace
