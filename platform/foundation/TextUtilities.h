#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quil_platform {

class CharacterSet;

// Unicode helpers for UTF-8 text. A user-perceived character is an extended grapheme cluster.
// Invalid UTF-8 never fails: each bad sequence counts as one U+FFFD.
class TextUtilities {
public:
    static std::u32string codePoints(std::string_view utf8);
    // Surrogates and values above U+10FFFF become U+FFFD.
    static std::string utf8(std::u32string_view codePoints);
    static void appendUtf8(std::string& text, char32_t codePoint);
    static bool isValidUtf8(std::string_view text);

    static std::size_t graphemeCount(std::string_view utf8);
    // The first `count` grapheme clusters, as a byte-exact prefix of `utf8`.
    static std::string graphemePrefix(std::string_view utf8, std::size_t count);
    static std::vector<std::string> graphemes(std::string_view utf8);

    // Removes the code points of `set` from both ends.
    static std::string trimming(std::string_view utf8, const CharacterSet& set);

    // Case folding of ASCII letters only, for protocol tokens (schemes, hosts, header names) and
    // keywords; every other byte is compared or kept as it is.
    static char asciiLowercase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
    static std::string asciiLowercased(std::string_view text);
    static bool equalsIgnoringASCIICase(std::string_view a, std::string_view b);
};

}  // namespace quil_platform
