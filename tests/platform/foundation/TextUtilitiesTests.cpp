/*
 * Tests text helpers. These cover grapheme counting and prefixes, conversion between UTF-8 and
 * code points with invalid input replaced, and CharacterSet membership and inversion. They also
 * cover case folding limited to ASCII and trimming by a set. Each test runs a table of inputs
 * against expected outputs and names the failing case in its message.
 */
#include "platform/foundation/CharacterSet.h"
#include "platform/foundation/TextUtilities.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace quil_platform;

namespace {

// The expected counts are user-perceived characters, not bytes or code points. A lone invalid byte
// counts as one on its own, so "a", the bad byte and "b" make 3.
const struct {
    const char* name;
    std::string text;
    std::size_t graphemes;
} graphemeCases[] = {
    {"empty", "", 0},
    {"ascii", "abc", 3},
    {"combining accent", "e\xCC\x81", 1},                      // e + U+0301
    {"two combining marks", "a\xCC\x81\xCC\xA7" "b", 2},        // a + U+0301 + U+0327, b
    {"flag", "\xF0\x9F\x87\xAA\xF0\x9F\x87\xAC", 1},            // regional indicators E G
    {"family", "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", 1},
    {"skin tone", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", 1},
    {"arabic", "مرحبا", 5},
    {"crlf", "\r\n", 1},
    {"invalid byte", "a\xFF" "b", 3},
};

TEST(TextUtilities, CountsUserPerceivedCharacters) {
    for (const auto& c : graphemeCases) {
        EXPECT_EQ(TextUtilities::graphemeCount(c.text), c.graphemes) << c.name;
        // Both the count and the split must agree on every case.
        EXPECT_EQ(TextUtilities::graphemes(c.text).size(), c.graphemes) << c.name;
    }
}

TEST(TextUtilities, PrefixCutsBetweenClustersNeverInsideOne) {
    std::string accented;
    // Each accented letter is 3 bytes (1 + 2). Five clusters end at byte 15, so the prefix must
    // not stop inside the sixth.
    for (int i = 0; i < 6; ++i) accented += "e\xCC\x81";  // six characters, twelve code points
    const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9";
    const struct {
        std::string text;
        std::size_t count;
        std::string prefix;
    } cases[] = {
        {accented, 5, accented.substr(0, 15)},
        {accented, 6, accented},
        {accented, 100, accented},
        {accented, 0, ""},
        {family + "x", 1, family},
        {"abc", 2, "ab"},
    };
    for (const auto& c : cases) {
        // A count past the end returns the whole text, zero returns empty, and the joined sequence
        // is a single cluster, so a count of 1 takes all of it but not "x".
        EXPECT_EQ(TextUtilities::graphemePrefix(c.text, c.count), c.prefix) << c.count;
    }
}

TEST(TextUtilities, ConvertsBetweenUtf8AndCodePointsReplacingInvalidInput) {
    EXPECT_EQ(TextUtilities::codePoints("a\xD9\xA1\xF0\x9F\x98\x80"), (std::u32string{U'a', 0x661, 0x1F600}));
    EXPECT_EQ(TextUtilities::utf8(std::u32string{U'a', 0x661, 0x1F600}), "a\xD9\xA1\xF0\x9F\x98\x80");
    // A lead byte cut off at the end of input becomes one replacement code point.
    EXPECT_EQ(TextUtilities::codePoints("a\xC3"), (std::u32string{U'a', 0xFFFD}));
    // A lone surrogate and a value past U+10FFFF each encode as the three-byte replacement
    // character.
    EXPECT_EQ(TextUtilities::utf8(std::u32string{0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_TRUE(TextUtilities::isValidUtf8("\xD9\xA1"));
    // The byte pattern has a valid shape, but it encodes a surrogate, so it is rejected.
    EXPECT_FALSE(TextUtilities::isValidUtf8("\xED\xA0\x80"));  // an encoded surrogate
}

// The table shows tab inside whitespaces while line breaks such as '\n', '\r', 0x0B and 0x2028 are
// only in the newline-inclusive set. 0x200B is in neither set.
TEST(CharacterSet, WhitespacesAreSpaceSeparatorsAndTabAndNewlinesAreSeparate) {
    const CharacterSet whitespaces = CharacterSet::whitespaces();
    const CharacterSet both = CharacterSet::whitespacesAndNewlines();
    const struct {
        char32_t c;
        bool whitespace;
        bool whitespaceOrNewline;
    } cases[] = {
        {U' ', true, true},     {U'\t', true, true},   {0x00A0, true, true}, {0x2003, true, true},
        {0x3000, true, true},   {U'\n', false, true},  {U'\r', false, true}, {0x0B, false, true},
        {0x0085, false, true},  {0x2028, false, true}, {0x2029, false, true},
        {0x200B, false, false}, {U'a', false, false},  {0x0661, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(whitespaces.contains(c.c), c.whitespace) << std::hex << static_cast<std::uint32_t>(c.c);
        EXPECT_EQ(both.contains(c.c), c.whitespaceOrNewline) << std::hex << static_cast<std::uint32_t>(c.c);
        // inverted() must hold exactly the code points that whitespaces lacks, case by case.
        EXPECT_EQ(whitespaces.inverted().contains(c.c), !c.whitespace) << std::hex << static_cast<std::uint32_t>(c.c);
    }
    const CharacterSet space = CharacterSet::characters(U" ");
    EXPECT_TRUE(space.inverted().contains(U'\t'));
    EXPECT_FALSE(space.inverted().contains(U' '));
    // decimalDigits reaches beyond ASCII 0–9.
    EXPECT_TRUE(CharacterSet::decimalDigits().contains(0x0664));
}

TEST(TextUtilities, FoldsTheCaseOfAsciiLettersOnly) {
    EXPECT_EQ(TextUtilities::asciiLowercased("HTTPS://Host.Example/\xC3\x89"), "https://host.example/\xC3\x89");
    EXPECT_TRUE(TextUtilities::equalsIgnoringASCIICase("SDK-Secret", "sdk-SECRET"));
    EXPECT_FALSE(TextUtilities::equalsIgnoringASCIICase("SDK-Secret", "SDK-Secrets"));
    EXPECT_FALSE(TextUtilities::equalsIgnoringASCIICase("\xC3\x89", "\xC3\xA9"));  // É and é: not ASCII
    // A 0x20 difference alone is not enough; both characters must be letters.
    EXPECT_FALSE(TextUtilities::equalsIgnoringASCIICase("[", "{"));               // 0x5B and 0x7B differ by 0x20 too
}

TEST(TextUtilities, TrimsBothEndsByCharacterSet) {
    const struct {
        std::string text;
        bool newlinesToo;
        std::string trimmed;
    } cases[] = {
        {"  a b \n", true, "a b"},
        {"  a b \n", false, "a b \n"},
        {"\xE3\x80\x80" "a\xC2\xA0", false, "a"},  // ideographic and no-break spaces
        {" \t\n ", true, ""},
        {"", true, ""},
        {"ab", true, "ab"},
    };
    for (const auto& c : cases) {
        const CharacterSet set =
            c.newlinesToo ? CharacterSet::whitespacesAndNewlines() : CharacterSet::whitespaces();
        // Without newlines in the set, the trailing "\n" stops the trim, so the space before it
        // stays too. Text that is all whitespace trims to empty.
        EXPECT_EQ(TextUtilities::trimming(c.text, set), c.trimmed) << c.text;
    }
}

}  // namespace
