/*
 * These tests exercise URL. parse splits an absolute URL text into scheme, host, port, path, query
 * and fragment, and returns an empty optional for anything else. appendingPathComponent and
 * appendingQuery return new URLs whose parts are read again from the grown text. The helper url
 * records a parse failure as a failed expectation instead of crashing, so the later checks in the
 * same test still run.
 */
#include <gtest/gtest.h>

#include "platform/net/URL.h"

using namespace quil_platform;

namespace {

URL url(std::string_view text) {
    auto parsed = URL::parse(text);
    EXPECT_TRUE(parsed.has_value()) << text;
    // The fallback dereferences a parse of a fixed, well-formed text, so a bad input yields a
    // usable URL and not undefined behaviour.
    return parsed.value_or(*URL::parse("http://invalid.example"));
}

TEST(URLTest, ParsesAbsoluteURLsIntoTheirParts) {
    const URL parsed = url("https://api.example.com:8443/sdk/api/v1?a=1&b=2#top");
    EXPECT_EQ(parsed.scheme(), "https");
    EXPECT_EQ(parsed.host(), "api.example.com");
    EXPECT_EQ(parsed.port(), 8443);
    EXPECT_EQ(parsed.path(), "/sdk/api/v1");
    EXPECT_EQ(parsed.query(), "a=1&b=2");
    EXPECT_EQ(parsed.fragment(), "top");
    EXPECT_EQ(parsed.absoluteString(), "https://api.example.com:8443/sdk/api/v1?a=1&b=2#top");

    const URL bare = url("http://127.0.0.1");
    // A URL with no port gives nullopt, not a scheme default. A missing path is the empty string,
    // and a missing query is nullopt, which differs from an empty query.
    EXPECT_EQ(bare.port(), std::nullopt);
    EXPECT_EQ(bare.path(), "");
    EXPECT_EQ(bare.query(), std::nullopt);
    // Brackets around an IPv6 host are stripped, and user information before '@' is not part of
    // the host.
    EXPECT_EQ(url("http://[::1]:8080/x").host(), "::1");
    EXPECT_EQ(url("http://user:pw@host.example/x").host(), "host.example");
}

TEST(URLTest, RejectsTextsThatAreNotAbsoluteURLs) {
    // Each text is rejected for one reason. The reasons are: no scheme, no host, a port above
    // 65535, a port with a non-digit, a scheme starting with a digit, a raw space, a bad or
    // cut-short percent escape, a raw non-ASCII byte, a control character, or an unclosed bracket.
    for (const char* text : {"", "not a url", "/relative/path", "example.com/path", "http://", "http:///path",
                             "http://host:99999/", "http://host:12a/", "1http://host/", "http://ho st/",
                             "http://host/a b", "http://host/%zz", "http://host/%4", "http://host/\xC3\xA9",
                             "http://host/\n", "http://[::1/"}) {
        EXPECT_FALSE(URL::parse(text).has_value()) << text;
    }
}

TEST(URLTest, AppendingPathComponentJoinsWithExactlyOneSlash) {
    struct Case {
        const char* base;
        const char* component;
        const char* expected;
    };
    // Slashes at the join collapse to exactly one, and a trailing slash on the component is kept.
    // '?', '#' and '%' inside a component are escaped, while '/' stays a separator. A valid escape
    // such as %20 is kept, but the '%' of an invalid one like %zz becomes %25. An existing query
    // stays after the lengthened path.
    const Case cases[] = {
        {"https://h/sdk/api/v1", "SDKAuth/auth", "https://h/sdk/api/v1/SDKAuth/auth"},
        {"https://h/sdk/api/v1", "/SDKAuth/auth", "https://h/sdk/api/v1/SDKAuth/auth"},
        {"https://h/sdk/api/v1/", "/QuilCategories/main-categories", "https://h/sdk/api/v1/QuilCategories/main-categories"},
        {"https://h/sdk/api/v1//", "//a", "https://h/sdk/api/v1/a"},
        {"https://h", "CarServices/details/42", "https://h/CarServices/details/42"},
        {"https://h/v1", "Categories/getSubCategoryOperations/", "https://h/v1/Categories/getSubCategoryOperations/"},
        {"https://h/v1", "a b/c?d#e%f", "https://h/v1/a%20b/c%3Fd%23e%25f"},
        {"https://h/v1", "caf\xC3\xA9", "https://h/v1/caf%C3%A9"},
        {"https://h/v1", "already%20escaped%2F%zz", "https://h/v1/already%20escaped%2F%25zz"},
        {"https://h/v1?x=1", "a", "https://h/v1/a?x=1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(url(c.base).appendingPathComponent(c.component).absoluteString(), c.expected) << c.component;
}

TEST(URLTest, PercentEncodedPathSegmentCannotChangeTheTarget) {
    // Unlike appendingPathComponent, this escapes '/' too. Each dot stays a plain character, and a
    // lone '%' becomes %25.
    EXPECT_EQ(URL::percentEncodePathSegment("a/b?c#d e"), "a%2Fb%3Fc%23d%20e");
    EXPECT_EQ(URL::percentEncodePathSegment("42"), "42");
    EXPECT_EQ(URL::percentEncodePathSegment("A-z_0.9~"), "A-z_0.9~");
    EXPECT_EQ(URL::percentEncodePathSegment("..%"), "..%25");
    // Because the '/' and '?' are escaped, "../x?y" stays one segment under details. It neither
    // climbs a level nor starts a query.
    const URL target = url("https://h/v1/CarServices/details").appendingPathComponent(URL::percentEncodePathSegment("../x?y"));
    EXPECT_EQ(target.path(), "/v1/CarServices/details/..%2Fx%3Fy");
    EXPECT_EQ(target.query(), std::nullopt);
}

TEST(URLTest, AppendingQueryJoinsWithAmpersand) {
    // The query is joined with '&' only when one is already non-empty. A bare "?" is filled
    // directly, appending "" changes nothing, and the fragment stays last.
    EXPECT_EQ(url("https://h/p").appendingQuery("a=1").absoluteString(), "https://h/p?a=1");
    EXPECT_EQ(url("https://h/p?a=1").appendingQuery("b=2").absoluteString(), "https://h/p?a=1&b=2");
    EXPECT_EQ(url("https://h/p?").appendingQuery("b=2").absoluteString(), "https://h/p?b=2");
    EXPECT_EQ(url("https://h/p?a=1").appendingQuery("").absoluteString(), "https://h/p?a=1");
    EXPECT_EQ(url("https://h/p#f").appendingQuery("a=1").absoluteString(), "https://h/p?a=1#f");
}

TEST(URLTest, PartsFollowTheTextWhenPathAndQueryGrow) {
    // The grown text keeps the user information, port and fragment. Every part accessor then
    // reports the lengthened path and query, not the ones from the first parse.
    const URL grown = url("https://user@h:8/p?a=1#f").appendingPathComponent("x y").appendingQuery("b=2");
    EXPECT_EQ(grown.absoluteString(), "https://user@h:8/p/x%20y?a=1&b=2#f");
    EXPECT_EQ(grown.scheme(), "https");
    EXPECT_EQ(grown.host(), "h");
    EXPECT_EQ(grown.port(), 8);
    EXPECT_EQ(grown.path(), "/p/x%20y");
    EXPECT_EQ(grown.query(), "a=1&b=2");
    EXPECT_EQ(grown.fragment(), "f");
    EXPECT_EQ(url("https://h").appendingQuery("a=1").query(), "a=1");
    const URL filledEmptyQuery = url("https://h/p?#f").appendingQuery("a=1");
    EXPECT_EQ(filledEmptyQuery.query(), "a=1");
    EXPECT_EQ(filledEmptyQuery.fragment(), "f");
}

}  // namespace
