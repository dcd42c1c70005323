/*
 * Checks the digit conversion helpers with tables of cases. It covers which strings count as a
 * number, and how Arabic-Indic and Western digits are swapped inside such strings while any other
 * text comes back unchanged. A last test chains both conversions and expects the input back.
 */
#include "quil/core/localization/DigitConversion.h"

#include <gtest/gtest.h>

#include <string>

namespace quil {
namespace {

// Going by the cases, a number may start with one sign. Its digits may be in either script or
// mixed. Commas or Arabic thousands separators may stand only between digits, and one decimal
// point must have digits after it. Spaces, exponents, foreign digits and invalid UTF-8 reject the
// whole string.
TEST(DigitConversionTest, WhatReadsAsANumber) {
    const struct {
        std::string text;
        bool number;
    } cases[] = {
        {"0", true},
        {"45", true},
        {"+1", true},
        {"-12", true},
        {"1,500", true},
        {"1,000,000.25", true},
        {"1,5", true},  // grouping only needs digits on both sides
        {"12.5", true},
        {".5", true},
        {"١٢٣", true},
        {"١٬٥٠٠", true},
        {"١٢٫٥", true},
        {"1٢", true},
        {"-١٫٥", true},
        {"", false},
        {"+", false},
        {"-", false},
        {".", false},
        {"abc", false},
        {"12 kg", false},
        {" 12", false},
        {"12 ", false},
        {"1 000", false},
        {"1e5", false},
        {"1.", false},
        {"1.2.3", false},
        {"1.2,3", false},
        {",1", false},
        {"1,", false},
        {"1,,2", false},
        {"+-1", false},
        {"1-", false},
        {"١٢x", false},
        {"१२", false},       // Devanagari digits are not ours
        {"١٢\xff", false},   // not UTF-8
        {"٬١", false},
        {"\xd9", false},
    };
    // The text is quoted in the failure message so that empty or space-padded cases stay visible.
    for (const auto& c : cases) EXPECT_EQ(parsesAsNumber(c.text), c.number) << '"' << c.text << '"';
}

// Only the digits change here; the Arabic thousands and decimal separators are kept as they are,
// and any string that is not a number is returned untouched.
TEST(DigitConversionTest, ArabicIndicDigitsBecomeWesternOnesInNumbersOnly) {
    const struct {
        std::string text;
        std::string english;
    } cases[] = {
        {"١٢٣", "123"},
        {"٠١٢٣٤٥٦٧٨٩", "0123456789"},
        {"١٬٥٠٠", "1٬500"},      // separators stay
        {"-١٢٫٥", "-12٫5"},
        {"1٢", "12"},
        {"45", "45"},
        {"abc", "abc"},
        {"١٢ كجم", "١٢ كجم"},    // not a number: unchanged
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(arabicNumberToEnglish(c.text), c.english) << c.text;
}

// "1e5" is not a number, so it keeps its Western digits, while the mixed "١2" becomes Arabic-Indic
// throughout.
TEST(DigitConversionTest, WesternDigitsBecomeArabicIndicOnesInNumbersOnly) {
    const struct {
        std::string text;
        std::string arabic;
    } cases[] = {
        {"45", "٤٥"},
        {"0123456789", "٠١٢٣٤٥٦٧٨٩"},
        {"1,500", "١,٥٠٠"},
        {"+12.5", "+١٢.٥"},
        {"١2", "١٢"},
        {"abc", "abc"},
        {"12 kg", "12 kg"},
        {"1e5", "1e5"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(englishNumberToArabic(c.text), c.arabic) << c.text;
}

// The round trip holds for these inputs because signs, commas and points pass through the Arabic
// conversion unchanged.
TEST(DigitConversionTest, ConvertingThereAndBackGivesTheNumberAgain) {
    for (const std::string number : {"0", "1,234,567.89", "-42", ".5"}) {
        EXPECT_EQ(arabicNumberToEnglish(englishNumberToArabic(number)), number);
    }
}

}  // namespace
}  // namespace quil
