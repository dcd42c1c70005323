/*
 * These tests check the query-text rules of ParameterEncoding through a table of cases. They then
 * check how encodeURL and encodeQueryString place that text in a URLRequest for each HTTP method.
 * They also cover ParameterValue kinds and the request's header store. The encoders change the
 * request in place, so each check reads url, body and the Content-Type header after the call.
 */
#include <gtest/gtest.h>

#include "platform/net/ParameterEncoding.h"

using namespace quil_platform;

namespace {

// The parsed URL is dereferenced without a check, so every text passed here must parse as an
// absolute URL. The method is set after construction, replacing whatever method the constructor
// gave the request.
URLRequest requestTo(const char* text, HTTPMethod method) {
    URLRequest request(*URL::parse(text));
    request.method = method;
    return request;
}

TEST(ParameterEncodingTest, QueryTextFollowsTheEncodingRules) {
    struct Case {
        const char* name;
        Parameters parameters;
        const char* expected;
    };
    // Keys sort by raw byte value, so upper-case letters sort before lower-case ones: ClientId, a,
    // deviceId. Doubles use their shortest form: 1.0 gives "1" and -0.0 keeps its sign as "-0".
    // 9007199254740993 is 2^53 + 1, which no double can hold, so the exact digits prove integers
    // never pass through a double. Each list element becomes its own pair under the key plus an
    // escaped "[]", and an empty list emits nothing. Nested members become key[member] and sort
    // inside their dictionary: area, tags, z.
    const Case cases[] = {
        {"empty", {}, ""},
        {"sorted by key in byte order", {{"deviceId", "d"}, {"ClientId", "c"}, {"a", 1}}, "ClientId=c&a=1&deviceId=d"},
        {"unreserved, slash and question mark kept", {{"q", "AZaz09-._~/?"}}, "q=AZaz09-._~/?"},
        {"everything else escaped", {{"q", "a b&c=d+e#f%g:h@i,j;k'l\"m[n]"}},
         "q=a%20b%26c%3Dd%2Be%23f%25g%3Ah%40i%2Cj%3Bk%27l%22m%5Bn%5D"},
        {"UTF-8 escaped byte by byte", {{"name", "caf\xC3\xA9 \xD8\xB9"}}, "name=caf%C3%A9%20%D8%B9"},
        {"keys escaped too", {{"a key", "v"}}, "a%20key=v"},
        {"Booleans as 1 and 0", {{"t", true}, {"f", false}}, "f=0&t=1"},
        {"integers in decimal", {{"page", 1}, {"big", 9007199254740993LL}, {"neg", -4}},
         "big=9007199254740993&neg=-4&page=1"},
        {"doubles shortest", {{"a", 1.0}, {"b", 0.1}, {"c", 2.5}, {"d", -0.0}}, "a=1&b=0.1&c=2.5&d=-0"},
        {"arrays with escaped brackets", {{"ids", ParameterValue::List{1, 2, "x y"}}},
         "ids%5B%5D=1&ids%5B%5D=2&ids%5B%5D=x%20y"},
        {"empty array gives no pair", {{"ids", ParameterValue::List{}}, {"p", 1}}, "p=1"},
        {"nested dictionaries, members sorted",
         {{"filter", Parameters{{"z", 1}, {"area", Parameters{{"id", 3}}}, {"tags", ParameterValue::List{"a"}}}}},
         "filter%5Barea%5D%5Bid%5D=3&filter%5Btags%5D%5B%5D=a&filter%5Bz%5D=1"},
        {"empty text value", {{"q", ""}}, "q="},
    };
    // Each case name is streamed into the failure message, so a failing row can be told apart from
    // the others.
    for (const auto& c : cases) EXPECT_EQ(ParameterEncoding::query(c.parameters), c.expected) << c.name;
}

// The existing query "categoryId=0" stays first, and the encoded parameters are appended after an
// '&' in sorted order. In that order isCustomOperation comes before serviceType, and false is
// written as 0.
TEST(ParameterEncodingTest, URLEncodingPutsGetHeadAndDeleteParametersIntoTheQuery) {
    for (const auto method : {HTTPMethod::GET, HTTPMethod::HEAD, HTTPMethod::DELETE_}) {
        auto request = requestTo("https://h/v1/Installments?categoryId=0", method);
        ParameterEncoding::encodeURL(request, {{"serviceType", 7}, {"isCustomOperation", false}});
        EXPECT_EQ(request.url.absoluteString(),
                  "https://h/v1/Installments?categoryId=0&isCustomOperation=0&serviceType=7");
        EXPECT_EQ(request.body, "");
        EXPECT_EQ(request.value("Content-Type"), std::nullopt);
    }
    // With no parameters nothing is appended, not even a '?'.
    auto empty = requestTo("https://h/v1/carts/my-cart", HTTPMethod::GET);
    ParameterEncoding::encodeURL(empty, {});
    EXPECT_EQ(empty.url.absoluteString(), "https://h/v1/carts/my-cart");
}

// POST puts the sorted pairs in the body and leaves the URL untouched. The header is then found
// with a lower-case name, because lookups ignore case.
TEST(ParameterEncodingTest, URLEncodingPutsOtherMethodsIntoAFormBody) {
    auto request = requestTo("https://h/v1/SDKAuth/auth", HTTPMethod::POST);
    ParameterEncoding::encodeURL(request, {{"deviceId", "D-1"}, {"ClientId", "7c2e"}});
    EXPECT_EQ(request.body, "ClientId=7c2e&deviceId=D-1");
    EXPECT_EQ(request.value("content-type"), "application/x-www-form-urlencoded; charset=utf-8");
    EXPECT_EQ(request.url.absoluteString(), "https://h/v1/SDKAuth/auth");

    // Even with an empty parameter set the form Content-Type is still set, although the body stays
    // empty.
    auto empty = requestTo("https://h/v1/SDKAuth/auth", HTTPMethod::POST);
    ParameterEncoding::encodeURL(empty, {});
    EXPECT_EQ(empty.body, "");
    EXPECT_EQ(empty.value("Content-Type"), "application/x-www-form-urlencoded; charset=utf-8");

    auto ownType = requestTo("https://h/v1/x", HTTPMethod::PUT);
    // setValue takes the value first and the field name second. A Content-Type set beforehand is
    // kept, and only the body is written.
    ownType.setValue("text/plain", "Content-Type");
    ParameterEncoding::encodeURL(ownType, {{"a", 1}});
    EXPECT_EQ(ownType.value("Content-Type"), "text/plain");
    EXPECT_EQ(ownType.body, "a=1");
}

// encodeQueryString writes to the query even for POST, so it adds neither a body nor a
// Content-Type.
TEST(ParameterEncodingTest, QueryStringEncodingAlwaysUsesTheURL) {
    auto post = requestTo("https://h/v1/Categories/getProvidersv2", HTTPMethod::POST);
    ParameterEncoding::encodeQueryString(post, {{"categoryId", 0}, {"page", 0}, {"pageSize", 0}});
    EXPECT_EQ(post.url.query(), "categoryId=0&page=0&pageSize=0");
    EXPECT_EQ(post.body, "");
    EXPECT_EQ(post.value("Content-Type"), std::nullopt);
}

// Each constructor keeps its own kind. Integer 1 and true therefore compare unequal, and a long
// maps to the integer kind. Reading through the wrong accessor throws std::bad_variant_access
// instead of converting.
TEST(ParameterValueTest, KeepsKindAndValue) {
    EXPECT_TRUE(ParameterValue(true).isBool());
    EXPECT_EQ(ParameterValue(7).asInteger(), 7);
    EXPECT_EQ(ParameterValue(7L).kind(), ParameterValue::Kind::integer);
    EXPECT_DOUBLE_EQ(ParameterValue(1.5).asDouble(), 1.5);
    EXPECT_EQ(ParameterValue("text").asString(), "text");
    EXPECT_EQ(ParameterValue(ParameterValue::List{1, "a"}).asList().size(), 2u);
    EXPECT_EQ(ParameterValue(Parameters{{"k", 1}}).asDictionary().at("k"), ParameterValue(1));
    EXPECT_NE(ParameterValue(1), ParameterValue(true));
    EXPECT_THROW((void)ParameterValue(1).asString(), std::bad_variant_access);
}

// A new request starts with a 60-second timeout. Setting "appversion" after "AppVersion" replaces
// the value but keeps the first spelling and the first position, so two fields remain, not three.
TEST(URLRequestTest, HeaderFieldsAreCaseInsensitiveAndKeepTheirOrder) {
    URLRequest request(*URL::parse("https://h/"));
    EXPECT_EQ(request.timeoutInterval, std::chrono::seconds(60));
    request.setValue("v3", "AppVersion");
    request.setValue("iOS", "User-Agent");
    request.setValue("v4", "appversion");
    ASSERT_EQ(request.headers().size(), 2u);
    EXPECT_EQ(request.headers()[0], (HTTPHeaders::Field{"AppVersion", "v4"}));
    EXPECT_EQ(request.value("USER-AGENT"), "iOS");
    request.removeAllHeaders();
    EXPECT_TRUE(request.headers().empty());
}

}  // namespace
