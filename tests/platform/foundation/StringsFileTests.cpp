/*
 * Tests StringsFile, whose parse and read return a table of key/value pairs plus an optional error
 * message. The cases cover quoted, unquoted and key-only entries, comments, escapes and UTF-16
 * input. They also check errors that report a line and column while keeping the pairs read before
 * the fault. A truncation sweep shows that a cut-off table yields only pairs that appear, with the
 * same values, in the whole table.
 */
#include "platform/foundation/StringsFile.h"

#include <gtest/gtest.h>

#include <string>

using namespace quil_platform;

namespace {

TEST(StringsFile, ReadsPairsAroundCommentsInEveryKeyForm) {
    // The input's "Same"; entry maps the key to itself, and for "Dup" the later value replaces the
    // earlier one. Comment markers inside quotes stay as text.
    const auto result = StringsFile::parse(
        "/* The retry button\n   of every screen */\n"
        "\"Try.again\" = \"Try again\"; // trailing comment\n"
        "\"Try.again.ar\"=\"حاول مرة أخرى\";\n"
        "plain.key = \"unquoted key\";\n"
        "\"Same\";\n"
        "\"Dup\" = \"first\";\n\"Dup\" = \"last\";\n"
        "\"Multi\n line\" = \"a // not a comment /* nor this */\";\n");
    // The streamed *result.error is evaluated only when the check fails, that is, only when the
    // error is set.
    EXPECT_FALSE(result.error) << *result.error;
    const StringsFile::Table expected{{"Try.again", "Try again"},
                                      {"Try.again.ar", "حاول مرة أخرى"},
                                      {"plain.key", "unquoted key"},
                                      {"Same", "Same"},
                                      {"Dup", "last"},
                                      {"Multi\n line", "a // not a comment /* nor this */"}};
    EXPECT_EQ(result.pairs, expected);
}

TEST(StringsFile, DecodesEscapes) {
    const struct {
        std::string source;
        std::string value;
    } cases[] = {
        {R"(\"quoted\")", "\"quoted\""},
        {R"(back\\slash)", "back\\slash"},
        {R"(a\nb\tc\rd)", "a\nb\tc\rd"},
        {R"(\u0041\U0661)", "A\xD9\xA1"},
        {R"(\UD83D\UDE00)", "\xF0\x9F\x98\x80"},   // a surrogate pair is one code point
        {R"(\UD83Dx)", "\xEF\xBF\xBDx"},          // a lone surrogate becomes U+FFFD
        {R"(\')", "'"},
    };
    for (const auto& c : cases) {
        // Each value is wrapped in a one-pair table whose key is "k".
        const auto result = StringsFile::parse("\"k\" = \"" + c.source + "\";");
        EXPECT_FALSE(result.error) << c.source;
        EXPECT_EQ(result.pairs.at("k"), c.value) << c.source;
    }
}

TEST(StringsFile, MalformedTextKeepsThePairsBeforeTheFaultAndSaysWhere) {
    const std::string good = "\"a\" = \"1\";\n";
    const struct {
        std::string source;
        std::string message;
    } cases[] = {
        {good + "\"b\" = \"2\"\n\"c\" = \"3\";", "line 3, column 1: expected ';' after the value of the key \"b\""},
        {good + "\"b\" \"2\";", "line 2, column 5: expected '=' after the key \"b\""},
        {good + "\"b\" = \"never closed;", "line 2, column 7: unterminated quoted text"},
        {good + "/* never closed", "line 2, column 1: unterminated comment"},
        {good + "\"b\" = ;", "line 2, column 7: expected a value for the key \"b\""},
        {good + "\"b\" = \"\\u12\";", "expected four hexadecimal digits"},
        {good + "\"b\" = \"\\", "unterminated quoted text"},
    };
    for (const auto& c : cases) {
        const auto result = StringsFile::parse(c.source);
        ASSERT_TRUE(result.error) << c.source;
        EXPECT_NE(result.error->find(c.message), std::string::npos) << *result.error;
        // Pair b never completes in any case, so only a = 1 survives.
        EXPECT_EQ(result.pairs, (StringsFile::Table{{"a", "1"}})) << c.source;
    }
}

// Builds UTF-16 bytes led by a byte order mark, splitting each code unit into high and low bytes
// in the chosen order.
std::string utf16(std::u16string_view text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

TEST(StringsFile, ReadsUtf16WithByteOrderMarkAndSkipsTheUtf8Mark) {
    // In a u"" literal the character above U+FFFF becomes two code units, so the reader must join
    // a surrogate pair.
    const std::u16string text = u"\"k\" = \"\u0661\U0001F600\";";
    const StringsFile::Table expected{{"k", "\xD9\xA1\xF0\x9F\x98\x80"}};
    // Little- and big-endian UTF-16, plus UTF-8 led by its mark, must all give the same table.
    for (const std::string& data : {utf16(text, false), utf16(text, true),
                                    std::string("\xEF\xBB\xBF\"k\" = \"\xD9\xA1\xF0\x9F\x98\x80\";")}) {
        const auto result = StringsFile::parse(data);
        EXPECT_FALSE(result.error);
        EXPECT_EQ(result.pairs, expected);
    }
}

// Cut anywhere, a table never crashes the reader and yields only pairs of the whole table.
TEST(StringsFile, EveryTruncationYieldsOnlyCorrectPairs) {
    const std::string sample =
        "/* c */ \"a\" = \"\\u0661\\n\";\n// x\n\"b\" = \"حاول\"; k = v;\n\"\\UD83D\\UDE00\" = \"e\";";
    const auto whole = StringsFile::parse(sample);
    // Dereferences the error only when it is set, because gtest builds the message only on
    // failure.
    ASSERT_FALSE(whole.error) << *whole.error;
    ASSERT_EQ(whole.pairs.size(), 4u);
    // Every prefix length from 0 to size - 1 is parsed. Errors are expected and ignored; only the
    // pairs that come out are checked.
    for (std::size_t length = 0; length < sample.size(); ++length) {
        const auto result = StringsFile::parse(sample.substr(0, length));
        for (const auto& [key, value] : result.pairs) {
            ASSERT_TRUE(whole.pairs.count(key)) << length << ": " << key;
            EXPECT_EQ(whole.pairs.at(key), value) << length;
        }
    }
}

TEST(StringsFile, AMissingFileIsAnErrorNamingIt) {
    // Reading a path that does not exist gives an error that contains the path, and an empty
    // table.
    const auto result = StringsFile::read("/nonexistent/Localizable.strings");
    ASSERT_TRUE(result.error);
    EXPECT_NE(result.error->find("/nonexistent/Localizable.strings"), std::string::npos);
    EXPECT_TRUE(result.pairs.empty());
}

}  // namespace
