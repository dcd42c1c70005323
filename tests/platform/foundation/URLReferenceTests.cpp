/*
 * Checks URLReference::parse against a table of link texts. Each case says whether the text should
 * parse and, if it does, which scheme it should report. Every parsed link must give back its input
 * unchanged as its absolute string.
 */
#include "platform/foundation/URLReference.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace quil_platform;

namespace {

TEST(URLReference, ReadsWhatTheLinkParserAccepts) {
    struct Case {
        const char* text;
        bool parses;
        std::optional<std::string> scheme;
    };
    // Texts without a scheme, such as a bare host, a host with a path, or a path whose colon comes
    // after a slash, still parse with no scheme. Spaces, non-ASCII text, a lone or bad percent
    // escape, a second '#', braces, a scheme that starts with a digit and an empty scheme are all
    // refused.
    const std::vector<Case> cases = {
        {"tel://01001234567", true, "tel"},
        {"tel://+201001234567", true, "tel"},
        {"mailto:info@garage.example", true, "mailto"},
        {"https://maps.example.com/?q=Dokki#map", true, "https"},
        {"www.garage.example", true, std::nullopt},
        {"facebook.com/garage", true, std::nullopt},
        {"path/with:colon", true, std::nullopt},
        {"a%20b", true, std::nullopt},
        {"", false, std::nullopt},
        {"tel://0100 123", false, std::nullopt},
        {"not a link", false, std::nullopt},
        {"https://x.example/\u0645", false, std::nullopt},
        {"100%", false, std::nullopt},
        {"%zz", false, std::nullopt},
        {"a#b#c", false, std::nullopt},
        {"https://x.example/{id}", false, std::nullopt},
        {"1tel:0100", false, std::nullopt},
        {":empty-scheme", false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto link = URLReference::parse(c.text);
        ASSERT_EQ(link.has_value(), c.parses);
        // A refused text has nothing left to compare, so only parsed links go on to the round-trip
        // and scheme checks.
        if (!link) continue;
        EXPECT_EQ(link->absoluteString(), c.text);
        EXPECT_EQ(link->scheme(), c.scheme);
    }
}

}  // namespace
