/*
 * Checks NumberText's conversions between numbers and display text. These are whole numbers
 * rounded half to even and grouped by thousands, grouping applied to existing decimal text, a
 * shortest round-trip decimal form, reading a typed amount in ASCII or Arabic-Indic digits, and
 * swapping a grouped number's digits into Arabic-Indic. Each test is a table of input and expected
 * output. Non-finite input gives empty text. Text outside a function's accepted shape comes back
 * unchanged, or as 0 for typed amounts.
 */
#include "quil/core/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace quil {
namespace {

// Non-finite inputs shared by the formatting tables.
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

TEST(NumberTextTest, GroupedWholeRoundsHalvesToEvenAndGroupsEveryThirdDigit) {
    // Halves go to the nearest even whole number: 2.5 gives 2, 3.5 gives 4. 999.5 rounds up to
    // 1000, which then gets a comma.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {2.5, "2"},
        {3.5, "4"},
        {0.5, "0"},
        {-2.5, "-2"},
        {999.4, "999"},
        {999.5, "1,000"},
        {1234.5, "1,234"},
        {-1234.5, "-1,234"},
        {7867, "7,867"},
        {1234567, "1,234,567"},
        {-1234567.6, "-1,234,568"},
        // Beyond the 64-bit integer range every digit is kept.
        {1e20, "100,000,000,000,000,000,000"},
        {-9.5e18, "-9,500,000,000,000,000,000"},
        // Not finite: empty, never "inf" or "nan".
        {infinity, ""},
        {-infinity, ""},
        {notANumber, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText::groupedWhole(c.value), c.text) << c.value;
}

// Only an optional sign, digits, and an optional point followed by digits is grouped, and the
// fraction is left as it is, e.g. +1234567.891 gives +1,234,567.891.
TEST(NumberTextTest, GroupingWorksOnTheDigitsOfAPlainDecimalText) {
    const struct {
        const char* text;
        const char* grouped;
    } cases[] = {
        {"1", "1"},
        {"123", "123"},
        {"1234", "1,234"},
        {"-123456", "-123,456"},
        {"+1234567.891", "+1,234,567.891"},
        {"12345678901234567890123", "12,345,678,901,234,567,890,123"},
        // Anything else comes back as it was.
        {"", ""},
        {"-", "-"},
        {"1,234", "1,234"},
        {"12a34", "12a34"},
        {"1234.", "1234."},
        {".5", ".5"},
        {"inf", "inf"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText::groupingThousands(c.text), c.grouped) << c.text;
}

// Whole values get ".0". At 1e16 and above, or below 1e-4, the text switches to exponent form with
// at least two exponent digits, e.g. 1e-05.
TEST(NumberTextTest, PlainDecimalIsTheShortestRoundTripWithAFractionDigit) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1500, "1500.0"},
        {1250.5, "1250.5"},
        {0, "0.0"},
        {-0.0, "-0.0"},
        {-42, "-42.0"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1234567.0, "1234567.0"},  // no grouping
        {1e-4, "0.0001"},
        {9999999999999998.0, "9999999999999998.0"},
        {1e16, "1e+16"},
        {1.5e16, "1.5e+16"},
        {1e-5, "1e-05"},
        {-2.5e-7, "-2.5e-07"},
        {infinity, ""},
        {notANumber, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText::plainDecimal(c.value), c.text) << c.value;
}

// Accepts an optional plus, ASCII or Arabic-Indic digits (which can be mixed), and at most one
// ASCII point. Anything else, including a minus, whitespace, exponents, a stray byte, or a value
// too large to be finite, gives 0.
TEST(NumberTextTest, ATypedAmountReadsOnlyAsPlainDigits) {
    const struct {
        std::string text;
        double amount;
    } cases[] = {
        {"1500", 1500},
        {"+12.5", 12.5},
        {".5", 0.5},
        {"5.", 5},
        {"٨٠٠٠", 8000},
        {"١٢٫٥", 0},   // the Arabic decimal separator is not a point
        {"١2.٥", 12.5},
        // Nothing else is a number.
        {"", 0},
        {".", 0},
        {"+", 0},
        {"1,000", 0},
        {" 12", 0},
        {"12 ", 0},
        {"1e5", 0},
        {"0x10", 0},
        {"inf", 0},
        {"nan", 0},
        {"12abc", 0},
        {"1.2.3", 0},
        {"--1", 0},
        // A typed amount is never negative, in either digit set.
        {"-3", 0},
        {"-.25", 0},
        {"-0", 0},
        {"-١٠٠٠", 0},
        {"١٢\xff", 0},
        // Too large to be finite.
        {"1" + std::string(400, '0'), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText::typedAmount(c.text), c.amount) << c.text;
}

// Only a grouped number has its digits swapped: either no commas, or a first group of one to three
// digits followed by groups of exactly three, with an optional fraction after a point.
// Arabic-Indic digits pass through, so mixed input comes out all in Arabic-Indic digits.
TEST(NumberTextTest, ArabicDigitsChangeOnlyTheDigitsOfAGroupedNumber) {
    const struct {
        const char* text;
        const char* arabic;
    } cases[] = {
        {"12,500", "١٢,٥٠٠"},
        {"1,500", "١,٥٠٠"},
        {"0", "٠"},
        {"-1,234,567", "-١,٢٣٤,٥٦٧"},
        {"1500", "١٥٠٠"},
        {"1,234.75", "١,٢٣٤.٧٥"},
        {"١٢,5٠٠", "١٢,٥٠٠"},
        // Not a grouped number: unchanged.
        {"", ""},
        {"1,5", "1,5"},
        {"1234,567", "1234,567"},
        {"1,2345", "1,2345"},
        {"1,234,", "1,234,"},
        {"1.", "1."},
        {"12 m²", "12 m²"},
        {"EGP", "EGP"},
        {"inf", "inf"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText::arabicDigits(c.text), c.arabic) << c.text;
}

}  // namespace
}  // namespace quil
