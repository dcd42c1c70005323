/*
 * Checks the number formatting and text helpers with gtest: formattedWithSeparator across integer,
 * unsigned and floating types, then whitespace trimming and the space counter. Floating values
 * keep at most three fraction digits, round exact halves to the even digit and drop trailing
 * zeros. Integers are grouped in threes with commas and keep their sign. The space-counter test
 * wraps each call in a LogCapture, so it also checks the single line each call logs.
 */
#include "tests/quil/core/LogCapture.h"

#include "quil/ui/Formatter.h"
#include "quil/ui/TextOperations.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace quil {
namespace {

TEST(FormattedWithSeparator, GroupsOfThreeAndAFullStop) {
    EXPECT_EQ(formattedWithSeparator(0), "0");
    EXPECT_EQ(formattedWithSeparator(1000000), "1,000,000");
    EXPECT_EQ(formattedWithSeparator(-2500), "-2,500");
    // 9007199254740993 is 2^53 + 1, which a double cannot hold exactly; passing it as int64 checks
    // that integers are formatted without a trip through floating point, keeping the final 3.
    EXPECT_EQ(formattedWithSeparator(std::int64_t{9007199254740993}), "9,007,199,254,740,993");
    EXPECT_EQ(formattedWithSeparator(1000.5), "1,000.5");
    EXPECT_EQ(formattedWithSeparator(0.0), "0");
    EXPECT_EQ(formattedWithSeparator(1234567.0), "1,234,567");
    // Three fraction digits of 2.0005 give 2.000, and the trailing zeros are dropped, leaving "2";
    // 0.1235 on the next line rounds up to 0.124.
    EXPECT_EQ(formattedWithSeparator(2.0005), "2") << "at most three fraction digits, half to even";
    EXPECT_EQ(formattedWithSeparator(0.1235), "0.124");
    EXPECT_EQ(formattedWithSeparator(static_cast<unsigned short>(4096)), "4,096");
    EXPECT_EQ(formattedWithSeparator(std::uint64_t{10000000000000000000u}), "10,000,000,000,000,000,000")
        << "an unsigned value beyond the signed range stays positive";
}

TEST(FormattedWithSeparator, EdgesOfTheNumericTypes) {
    struct Case {
        std::string text;
        const char* expected;
    };
    // Exact binary halves show the rounding rule: 1.0625 keeps the even 2 to give 1.062, while
    // 1.1875 moves the odd 7 up to 8. The integer limits cover int64 min, whose magnitude is one
    // past int64 max, and unsigned values above int64 max, which must stay positive.
    const Case cases[] = {
        {formattedWithSeparator(1.0625), "1.062"},  // an exact half goes to the even digit
        {formattedWithSeparator(1.1875), "1.188"},
        {formattedWithSeparator(-1234.5), "-1,234.5"},
        {formattedWithSeparator(999.0), "999"},
        {formattedWithSeparator(1e21), "1,000,000,000,000,000,000,000"},
        {formattedWithSeparator(2.5f), "2.5"},
        {formattedWithSeparator(std::numeric_limits<std::int64_t>::min()), "-9,223,372,036,854,775,808"},
        {formattedWithSeparator(std::numeric_limits<std::int64_t>::max()), "9,223,372,036,854,775,807"},
        {formattedWithSeparator(std::numeric_limits<std::uint64_t>::max()), "18,446,744,073,709,551,615"},
        {formattedWithSeparator(std::uint64_t{9223372036854775808u}), "9,223,372,036,854,775,808"},
        {formattedWithSeparator(std::uint64_t{10000000000000000001u}), "10,000,000,000,000,000,001"},
        {formattedWithSeparator(std::numeric_limits<std::uint32_t>::max()), "4,294,967,295"},
        {formattedWithSeparator(static_cast<signed char>(-128)), "-128"},
        {formattedWithSeparator(std::numeric_limits<double>::quiet_NaN()), "NaN"},
        {formattedWithSeparator(std::numeric_limits<double>::infinity()), "\xE2\x88\x9E"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(TextOperations, TrimWhiteSpaceRemovesPlainSpacesOnly) {
    // Only the plain space character is removed, inner ones included; tabs and other space bytes
    // stay where they are.
    EXPECT_EQ(trimWhiteSpace(" a b  c "), "abc");
    EXPECT_EQ(trimWhiteSpace("a\tb"), "a\tb");
    EXPECT_EQ(trimWhiteSpace("a\xC2\xA0" "b"), "a\xC2\xA0" "b") << "a no-break space stays";
    EXPECT_EQ(trimWhiteSpace(""), "");
}

TEST(TextOperations, RemovingLeadingWhitespaceTrimsBothEnds) {
    EXPECT_EQ(removingLeadingWhitespace("  a b \n"), "a b");
    EXPECT_EQ(removingLeadingWhitespace("\t\r\n"), "");
    // Unlike trimWhiteSpace, this removes tabs, line breaks and multi-byte spaces, but only at the
    // two ends.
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
    // For every text, numSpaces of 0, 4 and 100 must give the same result and the same log line,
    // so the outcome here does not depend on that argument.
    for (const auto& c : cases) {
        for (int numSpaces : {0, 4, 100}) {
            LogCapture log;
            EXPECT_EQ(checkNonSequentialSpaces(c.text, numSpaces), c.expected) << '"' << c.text << '"';
            // Exactly one log line per call, and its wording names four whatever numSpaces was.
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_EQ(log.lines[0], c.expected ? "String contains at least 4 non-sequential spaces"
                                               : "String does not contain at least 4 non-sequential spaces");
        }
    }
}

}  // namespace
}  // namespace quil
