/*
 * Checks that a new UUID is a random version-4 identifier written as upper-case hex groups. Also
 * checks that fromString accepts either case, writes the value back in upper case, and refuses any
 * other shape.
 */
#include "platform/foundation/UUID.h"

#include <gtest/gtest.h>

#include <regex>

using namespace quil_platform;

namespace {

TEST(UUID, RandomIdentifiersAreVersion4InUpperCaseGroups) {
    // The literal '4' fixes the version nibble, and [89AB] fixes the variant bits of a random
    // UUID.
    const std::regex form("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}");
    const UUID first, second;
    EXPECT_TRUE(std::regex_match(first.uuidString(), form)) << first.uuidString();
    EXPECT_NE(first, second);
}

TEST(UUID, ParsesEitherCaseAndRejectsAnythingElse) {
    const auto parsed = UUID::fromString("e621e1f8-c36c-495a-93fc-0c247a3e6e5f");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->uuidString(), "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    EXPECT_EQ(UUID::fromString(parsed->uuidString()), parsed);
    // The refused texts are: empty, no hyphens, one digit short, a non-hex digit, a wrong
    // separator, and a braced form.
    for (const char* bad : {"", "E621E1F8C36C495A93FC0C247A3E6E5F", "E621E1F8-C36C-495A-93FC-0C247A3E6E5",
                            "E621E1F8-C36C-495A-93FC-0C247A3E6E5G", "E621E1F8+C36C-495A-93FC-0C247A3E6E5F",
                            "{E621E1F8-C36C-495A-93FC-0C247A3E6E5F}"}) {
        EXPECT_FALSE(UUID::fromString(bad)) << bad;
    }
}

}  // namespace
