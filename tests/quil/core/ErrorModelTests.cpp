/*
 * Checks the error model. APIErrorCases maps a status code to a message, the shared message values
 * are localized from fixed keys and built once, and CustomError holds a message, a status code, an
 * optional AuthErrorEnum code and a key, with defaults and an exact printed form.
 */
#include "quil/core/APIErrorCases.h"
#include "quil/core/CustomError.h"
#include "quil/core/MessageValues.h"
#include "quil/core/localization/Localized.h"

#include <gtest/gtest.h>

namespace quil {
namespace {

TEST(ErrorModelTests, StatusCodesMapToTheirMessages) {
    const std::string expired = "Your session was expired. Please login again.";
    // Only 1 (network), 2 (empty text) and 401 (session expired) have their own messages. Every
    // other code, including 0, negatives, 204 and 403, falls back to the server error text, and
    // custom() behaves like 0.
    const std::vector<std::pair<APIErrorCases, std::string>> cases{
        {APIErrorCases::custom(), *ServerError},
        {APIErrorCases::customWith(0), *ServerError},
        {APIErrorCases::customWith(1), *NetworkError},
        {APIErrorCases::customWith(2), ""},
        {APIErrorCases::customWith(401), expired},
        {APIErrorCases::customWith(204), *ServerError},
        {APIErrorCases::customWith(403), *ServerError},
        {APIErrorCases::customWith(500), *ServerError},
        {APIErrorCases::customWith(-1), *ServerError},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(value.localizedDescription(), text);
}

TEST(ErrorModelTests, MessagesComeFromTheirKeysAndStayAsFirstMade) {
    // Each message is a Lazy built from its localization key on the first get(). The address check
    // shows later reads return the same stored string instead of building a new one.
    const std::vector<std::pair<const Lazy<std::string>*, const char*>> keys{
        {&ServerError, "We.are.sorry.something.went.wrong"},
        {&NetworkError, "Please.check.your.internet.connection.and.try.again"},
        {&AlertServerErrorTitle, "Try.again"},
        {&AlertNetworkErrorTitle, "No.Internet.Connection"},
        {&AlertDataMessignTitle, "Data.Missing"},
        {&AlertServerResponseTitle, "Alert.Alert.Title"},
        {&AlertExpireTitle, "Your.session.was.expired"},
    };
    for (const auto& [value, key] : keys) {
        const std::string& first = value->get();
        EXPECT_EQ(first, localized(key)) << key;
        EXPECT_EQ(&value->get(), &first) << "made once";
    }
    // Two plain constants beside the lazy ones: an empty cancellation text and a padding of 15.
    EXPECT_EQ(requestCancelled, "");
    EXPECT_EQ(paddingTxt, 15);
}

TEST(ErrorModelTests, CustomErrorDefaultsLeaveCodeAbsentAndKeyEmpty) {
    // With the two-argument form, code stays empty and key is the empty string.
    CustomError error(*ServerError, 500);
    EXPECT_EQ(error.localizedDescription(), *ServerError);
    EXPECT_EQ(error.statusCode, 500);
    EXPECT_FALSE(error.code.has_value());
    EXPECT_EQ(error.key, "");
    CustomError withAll("m", 3, AuthErrorEnum::NotVerfify, "k");
    EXPECT_EQ(withAll.code, AuthErrorEnum::NotVerfify);
    EXPECT_NE(withAll, error);
}

TEST(ErrorModelTests, CustomErrorPrintsAsTheRecordWithEveryField) {
    // Prints every field by name, with nil for an absent code and strings in quotes, exactly as in
    // the expected text.
    EXPECT_EQ(CustomError("No plans", 500).debugDescription(),
              R"(CustomError(somethingBadHappened: "No plans", statusCode: 500, code: nil, key: ""))");
    EXPECT_EQ(CustomError("x", 0, AuthErrorEnum::NotVerfify, "k").debugDescription(),
              R"(CustomError(somethingBadHappened: "x", statusCode: 0, code: NotVerfify, key: "k"))");
}

}  // namespace
}  // namespace quil
