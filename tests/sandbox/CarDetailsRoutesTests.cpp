/*
 * Checks the loopback server's car-provider details route. Listed ids answer 200 with their
 * provider and unlisted ids answer 404. A percent-encoded id is matched like its decoded form, a
 * path with no id is refused, and a request without credentials gets 401.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/net/URL.h"
#include "tests/platform/net/LoopbackFixture.h"

namespace {

class CarDetailsRoutesTest : public LoopbackFixture {
protected:
    // Credentials are sent unless a case turns them off, and only the 401 check at 181 does that.
    DataResponse get(const std::string& path, bool withCredentials = true) {
        return send(api(path, withCredentials));
    }
};

TEST_F(CarDetailsRoutesTest, AnswersAListedProvidersPageAndNothingForOthers) {
    const struct {
        const char* path;
        int status;
        const char* bodyStart;
    } cases[] = {
        {"/CarServices/details/car-001", 200, R"({"status":true,"data":{"id":"car-001","name":"Nile Service 1",)"},
        {"/CarServices/details/car-125", 200, R"({"status":true,"data":{"id":"car-125",)"},
        {"/CarServices/details/car-031", 200, R"({"status":true})"},
        {"/CarServices/details/car-999", 404, R"({"message":"No car provider with this id","status":false})"},
        {"/CarServices/details/car%2D001", 200, R"({"status":true,"data":{"id":"car-001",)"},
        {"/CarServices/details/", 404, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const DataResponse response = get(c.path);
        EXPECT_EQ(response.statusCode, c.status);
        // rfind with start 0 is a prefix test: it returns 0 only when the body begins with
        // bodyStart. An empty bodyStart always matches, so the "" case checks only the status.
        EXPECT_EQ(response.body.rfind(c.bodyStart, 0), 0u) << response.body;
    }
    // car-031 must answer exactly {"status":true}, with no data member at all, not just a body
    // starting that way.
    EXPECT_EQ(get("/CarServices/details/car-031").body, R"({"status":true})");
    EXPECT_EQ(get("/CarServices/details/car-001", false).statusCode, 401);
}

}  // namespace
