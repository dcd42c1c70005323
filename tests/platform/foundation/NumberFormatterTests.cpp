/*
 * Tests that NumberFormatter formats and parses numbers. A decimal-style formatter must group
 * thousands and round half to even at three fraction digits. Explicit digit and grouping settings
 * must override the style's defaults and survive a copy. number() must give a value only when the
 * entire text is a number, and nothing otherwise.
 */
#include "platform/foundation/NumberFormatter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

using namespace quil_platform;

namespace {

// Returns by value, so each test gets its own formatter. The default "en_US" locale is the one
// whose ',' grouping and '.' decimal point the expected strings below assume.
NumberFormatter decimalFormatter(const std::string& locale = "en_US") {
    NumberFormatter formatter;
    formatter.setNumberStyle(NumberFormatter::Style::decimal);
    formatter.setLocale(locale);
    return formatter;
}

TEST(NumberFormatter, DecimalStyleGroupsAndRoundsHalfToEvenAtThreeFractionDigits) {
    const NumberFormatter formatter = decimalFormatter();
    const struct {
        double number;
        const char* text;
    } cases[] = {
        {0, "0"},           {1000000, "1,000,000"}, {-2500, "-2,500"}, {1000.5, "1,000.5"},
        {0.0005, "0"},      {0.0015, "0.002"},      {0.0025, "0.002"}, {1234.56789, "1,234.568"},
        {999.9999, "1,000"}, {12, "12"},
    };
    // Half-to-even at three digits: 0.0015 goes up to 0.002 because 1 is odd, while 0.0025 stays
    // at 0.002 because 2 is even. 0.0005 rounds to zero and prints as "0" with no trailing zeros.
    // 999.9999 carries into the integer part and gains a separator.
    for (const auto& c : cases) EXPECT_EQ(formatter.string(c.number), c.text) << c.number;
    EXPECT_EQ(formatter.string(std::int64_t{1000000}), "1,000,000");
    EXPECT_EQ(formatter.string(-2500), "-2,500");
    // The most negative int64 has no positive int64 counterpart, yet its full magnitude must print
    // with grouping.
    EXPECT_EQ(formatter.string(std::numeric_limits<std::int64_t>::min()),
              "-9,223,372,036,854,775,808");
    // This default maximum of three is why every double case above is cut at the third fraction
    // digit.
    EXPECT_EQ(formatter.maximumFractionDigits(), 3);
}

TEST(NumberFormatter, SettingsOverrideTheStyleDefaultsAndCopiesKeepThem) {
    NumberFormatter formatter = decimalFormatter();
    formatter.setMinimumFractionDigits(2);
    EXPECT_EQ(formatter.string(1000.5), "1,000.50");
    formatter.setUsesGroupingSeparator(false);
    EXPECT_EQ(formatter.string(1000.5), "1000.50");
    formatter.setMinimumFractionDigits(5);
    // Raising the minimum above the maximum lifts the maximum with it.
    EXPECT_EQ(formatter.maximumFractionDigits(), 5);
    formatter.setMaximumFractionDigits(1);
    // Lowering the maximum below the minimum pulls the minimum down, so the two stay ordered
    // either way.
    EXPECT_EQ(formatter.minimumFractionDigits(), 1);
    const NumberFormatter copy = formatter;
    // The copy keeps minimum = maximum = 1 and no grouping. 2.25 is a tie at one digit, and
    // half-even keeps the even 2.2.
    EXPECT_EQ(copy.string(2.25), "2.2");

    NumberFormatter plain;  // style none: whole numbers, no grouping
    plain.setLocale("en_US");
    // Style none rounds to whole numbers half to even: 1234.5 keeps the even 4, while 1235.5 goes
    // up to 1236.
    EXPECT_EQ(plain.string(1234.5), "1234");
    EXPECT_EQ(plain.string(1235.5), "1236");
}

TEST(NumberFormatter, ParsesOnlyWhenTheWholeTextIsANumber) {
    const struct {
        const char* locale;
        const char* text;
        std::optional<double> number;
        // Rows that omit this field parse with style none, as the "-3" and "EN" cases do.
        bool decimal = false;
    } cases[] = {
        {"en_US", "1,000.5", 1000.5, true},
        {"en_US", "1,000.5 ", std::nullopt, true},
        {"en_US", " 1,000.5", std::nullopt, true},
        {"en_US", "-3", -3.0},
        {"en_US", "12 kg", std::nullopt},
        {"en_US", "12abc", std::nullopt},
        {"en_US", "abc", std::nullopt},
        {"en_US", "", std::nullopt},
        {"EN", "123", 123.0},
        {"EN", "\xD9\xA1\xD9\xA2\xD9\xA3", 123.0},  // Arabic-Indic digits
        {"ar", "\xD9\xA4\xD9\xA5", 45.0},
        {"ar", "45", 45.0},
    };
    for (const auto& c : cases) {
        NumberFormatter formatter;
        if (c.decimal) formatter.setNumberStyle(NumberFormatter::Style::decimal);
        formatter.setLocale(c.locale);
        // Any leading or trailing space, unit or letters makes the result nullopt rather than a
        // partial number.
        EXPECT_EQ(formatter.number(c.text), c.number) << c.locale << " '" << c.text << "'";
    }
}

}  // namespace
