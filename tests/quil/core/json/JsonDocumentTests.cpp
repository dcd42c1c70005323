/*
 * Tests JsonDocument::parse and the JsonNode readers. It covers every value kind through nested
 * containers, repeated members, access past the end, number ranges and their text, refusal of
 * anything that is not a single JSON value, and the nesting limit.
 */
#include <gtest/gtest.h>

#include "quil/core/json/JsonDocument.h"

#include <cstdint>
#include <string>

namespace quil {
namespace {

JsonNode rootOf(const std::optional<JsonDocument>& document) { return document->root(); }

// A parse failure is recorded as a test failure with the text and error, yet the empty optional is
// still returned.
std::optional<JsonDocument> parsed(const std::string& text) {
    std::string error;
    auto document = JsonDocument::parse(text, error);
    EXPECT_TRUE(document.has_value()) << text << ": " << error;
    return document;
}

TEST(JsonDocumentTests, ReadsEveryKindOfValueThroughNestedContainers) {
    const auto document = parsed(R"({"s":"caf\u00e9 \"q\"","t":true,"n":null,"i":-7,"f":2.5,
        "a":[1,[2,{"deep":"x"}],{}],"o":{"empty":[]}})");
    const JsonNode root = rootOf(document);
    ASSERT_EQ(root.kind(), JsonNode::Kind::object);

    std::string text;
    EXPECT_TRUE(root.member("s")->readString(text));
    EXPECT_EQ(text, "caf\xC3\xA9 \"q\"");
    bool flag = false;
    EXPECT_TRUE(root.member("t")->readBool(flag) && flag);
    EXPECT_TRUE(root.member("n")->isNull());
    std::int64_t integer = 0;
    // readInteger succeeds only when the value lies within the given bounds, here the whole signed
    // 64-bit range.
    EXPECT_TRUE(root.member("i")->readInteger(INT64_MIN, INT64_MAX, integer));
    EXPECT_EQ(integer, -7);
    EXPECT_EQ(root.member("f")->kind(), JsonNode::Kind::floating);

    const JsonNode array = *root.member("a");
    ASSERT_EQ(array.arraySize(), 3u);
    EXPECT_EQ(array.element(1).arraySize(), 2u);
    EXPECT_TRUE(array.element(1).element(1).member("deep")->readString(text));
    EXPECT_EQ(text, "x");
    EXPECT_EQ(array.element(2).kind(), JsonNode::Kind::object);
    EXPECT_EQ(root.member("o")->member("empty")->arraySize(), 0u);
    // member gives an empty result for a missing name, and also when called on an array.
    EXPECT_FALSE(root.member("missing"));
    EXPECT_FALSE(array.member("s"));
}

// A repeated name keeps the last value, so id reads 2, not 1.
TEST(JsonDocumentTests, ARepeatedMemberNameReadsAsItsLastValue) {
    const auto document = parsed(R"({"id":1,"other":0,"id":2})");
    std::int64_t id = 0;
    EXPECT_TRUE(rootOf(document).member("id")->readInteger(INT64_MIN, INT64_MAX, id));
    EXPECT_EQ(id, 2);
}

// element past the end, or on a value that is not an array, reads as null instead of failing.
TEST(JsonDocumentTests, AnElementPastTheEndReadsAsNull) {
    const auto document = parsed(R"([1,2])");
    EXPECT_TRUE(rootOf(document).element(2).isNull());
    EXPECT_TRUE(rootOf(document).element(0).element(0).isNull());
}

// Integers up to 2^64-1 keep the integer kind and their exact digits. Floating values are
// rewritten: "3.0" becomes "3" and 1.5e300 becomes "1.5e+300".
TEST(JsonDocumentTests, NumbersKeepTheirRangeAndText) {
    struct Case {
        const char* text;
        JsonNode::Kind kind;
        const char* numberText;
    };
    const Case cases[] = {
        {"0", JsonNode::Kind::integer, "0"},
        {"-9223372036854775808", JsonNode::Kind::integer, "-9223372036854775808"},
        {"9223372036854775807", JsonNode::Kind::integer, "9223372036854775807"},
        {"18446744073709551615", JsonNode::Kind::integer, "18446744073709551615"},
        {"3.0", JsonNode::Kind::floating, "3"},
        {"1.5e300", JsonNode::Kind::floating, "1.5e+300"},
    };
    for (const auto& c : cases) {
        const auto document = parsed(c.text);
        EXPECT_EQ(rootOf(document).kind(), c.kind) << c.text;
        EXPECT_EQ(rootOf(document).numberText(), c.numberText) << c.text;
    }
    const auto largest = parsed("18446744073709551615");
    std::int64_t signedValue = 0;
    std::uint64_t unsignedValue = 0;
    // UINT64_MAX is outside the signed bounds but reads as unsigned, and readDouble gives the
    // nearest double.
    EXPECT_FALSE(rootOf(largest).readInteger(INT64_MIN, INT64_MAX, signedValue));
    EXPECT_TRUE(rootOf(largest).readUnsigned(UINT64_MAX, unsignedValue));
    EXPECT_EQ(unsignedValue, UINT64_MAX);
    double number = 0;
    EXPECT_TRUE(rootOf(largest).readDouble(number));
    EXPECT_EQ(number, 18446744073709551615.0);
}

// Every refused text, whether empty, truncated, with trailing data, invalid UTF-8 or a leading
// zero, gets the same generic message.
TEST(JsonDocumentTests, RefusesTextsThatAreNotOneJsonValue) {
    for (const char* text : {"", " ", "{", R"({"a":1,})", "[1 2]", "{} {}", "tru", R"({"a" 1})", "\"\xC3\x28\"",
                             R"({"a":"unterminated)", "[1,]", "nul", "01"}) {
        std::string error;
        EXPECT_FALSE(JsonDocument::parse(text, error)) << text;
        EXPECT_EQ(error, "The data couldn't be read because it isn't in the correct format.") << text;
    }
}

// Exactly maxDepth levels parse and one more is refused, with a message that states the limit as
// 256.
TEST(JsonDocumentTests, NestingIsAllowedUpToTheLimitAndRefusedPastIt) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    std::string error;
    EXPECT_TRUE(JsonDocument::parse(nested(JsonDocument::maxDepth), error)) << error;
    EXPECT_FALSE(JsonDocument::parse(nested(JsonDocument::maxDepth + 1), error));
    EXPECT_EQ(error, "The data couldn't be read: the JSON text is nested deeper than 256 levels.");
}

}  // namespace
}  // namespace quil
