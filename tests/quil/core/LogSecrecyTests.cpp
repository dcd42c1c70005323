/*
 * Checks that APICLient's logging never writes credentials or authentication data, whatever the
 * authentication call returns. AuthProbe and AuthProbeData describe the authentication reply
 * through FieldTable so executeQuery can decode it. The fixture sends one query at a time, drains
 * pending work and counts completions. Each reply is scripted on the sandbox server before the
 * send it applies to. Afterwards the whole captured log is searched for the secrets and for the
 * redaction and error markers that must appear.
 */
#include "quil/core/APICLient.h"
#include "quil/core/enums/QUILModulesEnum.h"

#include "SandboxFixture.h"

#include "BuildSettings.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

namespace quil {

// The shape of the authentication reply: it carries the client's secret.
struct AuthProbeData {
    std::optional<std::string> clientId;
    std::optional<std::string> clientSecret;
    std::optional<std::vector<QUILModulesEnum>> modules;

    // Field names must match the JSON keys. The static table is built once and shared by every
    // decode.
    static const FieldTable<AuthProbeData>& fields() {
        static const auto table = FieldTable<AuthProbeData>()
                                      .field("clientId", &AuthProbeData::clientId)
                                      .field("clientSecret", &AuthProbeData::clientSecret)
                                      .field("modules", &AuthProbeData::modules);
        return table;
    }
};

struct AuthProbe {
    AuthProbeData data;
    bool status = false;

    static const FieldTable<AuthProbe>& fields() {
        static const auto table =
            FieldTable<AuthProbe>().field("data", &AuthProbe::data).field("status", &AuthProbe::status);
        return table;
    }
};

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using sandbox::ScriptedReply;

class LogSecrecyTests : public SandboxFixture {
protected:
    // Drains the sandbox so the completion has run before the count is returned; 1 means the
    // handler ran exactly once.
    template <typename T>
    int send(const APIRouter& router, const Parameters& params) {
        int completions = 0;
        APICLient().executeQuery<T>(params, router, [&completions](Result<T>) { ++completions; });
        drain();
        return completions;
    }
};

// A scripted server reply with only the status and body set.
ScriptedReply secretReply(int status, std::string body) {
    ScriptedReply scripted;
    scripted.status = status;
    scripted.body = std::move(body);
    return scripted;
}

TEST_F(LogSecrecyTests, NoCredentialNorAuthenticationBodyReachesTheLog) {
    const std::string replySecret = "sandbox-client-secret-3f9c1a7e";
    const std::string deviceId = "device-id-5150";
    const Parameters auth{{"ClientId", QUIL_CLIENT_ID_VALUE}, {"deviceId", deviceId}};
    // modules holds 9, which is not a QUILModulesEnum case (they run 1 to 4), so this well-formed
    // JSON still fails to decode.
    const std::string secretBody = R"({"status":true,"data":{"clientSecret":")" + replySecret + R"(","modules":[9]}})";

    // Nothing is scripted here, so the sandbox replies on its own.
    EXPECT_EQ(send<AuthProbe>(APIRouter::SDKAuth(), auth), 1);  // the sandbox's own reply
    server.scriptNextReply("SDKAuth/auth", secretReply(200, secretBody));  // does not decode: Catch ERROR
    EXPECT_EQ(send<AuthProbe>(APIRouter::SDKAuth(), auth), 1);
    // Truncated JSON, a 400 error body quoting the secret, and a 500 reusing the good body each
    // take a different failure path. Each must still complete once.
    server.scriptNextReply("SDKAuth/auth", secretReply(200, R"({"clientSecret":")" + replySecret + R"(" broken)"));
    EXPECT_EQ(send<AuthProbe>(APIRouter::SDKAuth(), auth), 1);
    server.scriptNextReply("SDKAuth/auth", secretReply(400, R"({"errors":[{"code":1,"error":")" + replySecret + R"("}]})"));
    EXPECT_EQ(send<AuthProbe>(APIRouter::SDKAuth(), auth), 1);
    server.scriptNextReply("SDKAuth/auth", secretReply(500, secretBody));
    EXPECT_EQ(send<AuthProbe>(APIRouter::SDKAuth(), auth), 1);
    // A 401 and a plain 400 on an endpoint using the common headers cover the credential-header
    // path.
    server.scriptNextReply("QuilCategories/main-categories", secretReply(401, secretBody));
    EXPECT_EQ(send<AuthProbe>(APIRouter::getServices(), {}), 1);
    server.scriptNextReply("QuilCategories/main-categories", secretReply(400, "{}"));
    EXPECT_EQ(send<AuthProbe>(APIRouter::getServices(), {}), 1);

    const std::string log = allLines();
    // Besides the credential values, neither the parameter form "ClientId=" nor the field name
    // clientSecret may appear, so neither the parameters nor the reply body can have been logged.
    for (const std::string& secret : {std::string(QUIL_SDK_AUTHORIZATION_VALUE), std::string(QUIL_SDK_SECRET_VALUE),
                                     std::string(QUIL_CLIENT_ID_VALUE), replySecret, deviceId,
                                     std::string("ClientId="), std::string("clientSecret")}) {
        EXPECT_THAT(log, Not(HasSubstr(secret)));
    }
    // Credential headers are logged by name with the value masked. User-Agent is logged as is.
    EXPECT_THAT(log, HasSubstr("Authorization: <redacted>"));
    EXPECT_THAT(log, HasSubstr("SDK-Secret: <redacted>"));
    EXPECT_THAT(log, HasSubstr("User-Agent: iOS"));
    // The decode-failure and API-error markers show these paths did log, so the absence checks
    // above are not passing on an empty log.
    EXPECT_THAT(log, HasSubstr("Catch ERROR: "));
    EXPECT_THAT(log, HasSubstr("ErrorAPI: "));
}

TEST_F(LogSecrecyTests, PrintJoinsItemsWithOneBlank) {
    print("Status code: ", 200);
    print("FAILURE ERROR:", "x");
    // print puts one blank between items, so a first item that already ends in a space produces
    // two spaces.
    EXPECT_EQ(lines, (std::vector<std::string>{"Status code:  200", "FAILURE ERROR: x"}));
}

}  // namespace
}  // namespace quil
