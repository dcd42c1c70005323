#include "platform/foundation/Console.h"
#include "quil/ui/Formatter.h"
#include "quil/ui/TextOperations.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace quil {
namespace {

TEST(FormattedWithSeparator, GroupsOfThreeAndAFullStop) {
    EXPECT_EQ(formattedWithSeparator(0), "0");
    EXPECT_EQ(formattedWithSeparator(1000000), "1,000,000");
    EXPECT_EQ(formattedWithSeparator(-2500), "-2,500");
    EXPECT_EQ(formattedWithSeparator(std::int64_t{9007199254740993}), "9,007,199,254,740,993");
    EXPECT_EQ(formattedWithSeparator(1000.5), "1,000.5");
    EXPECT_EQ(formattedWithSeparator(0.0), "0");
    EXPECT_EQ(formattedWithSeparator(1234567.0), "1,234,567");
    EXPECT_EQ(formattedWithSeparator(2.0005), "2") << "at most three fraction digits, half to even";
    EXPECT_EQ(formattedWithSeparator(0.1235), "0.124");
    EXPECT_EQ(formattedWithSeparator(static_cast<unsigned short>(4096)), "4,096");
    EXPECT_EQ(formattedWithSeparator(std::uint64_t{10000000000000000000u}), "10,000,000,000,000,000,000")
        << "an unsigned value beyond the signed range stays positive";
}

// Captures the log lines for the life of the object.
class LogCapture {
public:
    LogCapture() {
        previous_ = Console::setSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { Console::setSink(previous_); }
    std::vector<std::string> lines;

private:
    Console::Sink previous_;
};

TEST(TextOperations, TrimWhiteSpaceRemovesPlainSpacesOnly) {
    EXPECT_EQ(trimWhiteSpace(" a b  c "), "abc");
    EXPECT_EQ(trimWhiteSpace("a\tb"), "a\tb");
    EXPECT_EQ(trimWhiteSpace("a\xC2\xA0" "b"), "a\xC2\xA0" "b") << "a no-break space stays";
    EXPECT_EQ(trimWhiteSpace(""), "");
}

TEST(TextOperations, RemovingLeadingWhitespaceTrimsBothEnds) {
    EXPECT_EQ(removingLeadingWhitespace("  a b \n"), "a b");
    EXPECT_EQ(removingLeadingWhitespace("\t\r\n"), "");
    EXPECT_EQ(removingLeadingWhitespace("\xE2\x80\x83x\xE2\x80\xA8"), "x");
}

TEST(TextOperations, CheckNonSequentialSpaces) {
    struct Case {
        const char* text;
        bool expected;
    };
    const Case cases[] = {
        {"a b c d", true},
        {"a  b   c    d   ", true},
        {"one two three four five", true},
        {"a b c", false},
        {" a b c", false},
        {"a b c ", false},
        {"ab\tc", true},
        {"", false},
        {"    ", false},
        {"a\xE2\x80\x83" "b c d", true},
        {"a b c\nd", false},
    };
    for (const auto& c : cases) {
        for (int numSpaces : {0, 4, 100}) {
            LogCapture log;
            EXPECT_EQ(checkNonSequentialSpaces(c.text, numSpaces), c.expected) << '"' << c.text << '"';
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_EQ(log.lines[0], c.expected ? "String contains at least 4 non-sequential spaces"
                                               : "String does not contain at least 4 non-sequential spaces");
        }
    }
}

}  // namespace
}  // namespace quil
