/*
 * Implements UTF-8 conversion, validation, grapheme segmentation, trimming and ASCII case folding
 * on top of ICU. Decoding goes through decodeAt, which turns each malformed sequence into U+FFFD
 * and always moves forward, so codePoints and trimming finish on any input. The grapheme functions
 * all derive from graphemeBoundaries, a list of byte offsets that starts at 0 and ends at the text
 * size, so the count, the prefix and the cluster list agree. The ICU break iterator is made once
 * per thread and reused by every call on that thread.
 */
#include "platform/foundation/TextUtilities.h"

#include "platform/foundation/CharacterSet.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>

namespace quil_platform {

namespace {
constexpr char32_t unicodeReplacementCharacter = 0xFFFD;

// Byte offset after each code point start: decodes one code point at `offset`.
char32_t decodeAt(std::string_view text, std::size_t& offset) {
    UChar32 c = 0;
    int32_t index = static_cast<int32_t>(offset);
    U8_NEXT_OR_FFFD(reinterpret_cast<const uint8_t*>(text.data()), index,
                    static_cast<int32_t>(text.size()), c);
    offset = static_cast<std::size_t>(index);
    return static_cast<char32_t>(c);
}

// Byte offsets of every grapheme cluster boundary, 0 and the end included.
std::vector<std::size_t> graphemeBoundaries(std::string_view text) {
    // The leading 0 means n clusters give n+1 offsets; an empty text returns {0}, a count of 0.
    std::vector<std::size_t> boundaries{0};
    if (text.empty()) return boundaries;
    UErrorCode status = U_ZERO_ERROR;
    // The iterator holds per-text state, so each thread gets its own, created on that thread's
    // first call; a failed creation leaves it null, which the check below catches.
    thread_local std::unique_ptr<icu::BreakIterator> iterator(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    UText* utext = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    // On any ICU failure the whole text counts as one cluster, {0, size}: "abc" then has a
    // graphemeCount of 1.
    if (U_FAILURE(status) || !iterator) {
        utext_close(utext);
        boundaries.push_back(text.size());
        return boundaries;
    }
    iterator->setText(utext, status);
    // next() reports each boundary after the start, the end offset included, so the leading 0 is
    // not added twice.
    for (int32_t next = iterator->next(); next != icu::BreakIterator::DONE;
         next = iterator->next()) {
        boundaries.push_back(static_cast<std::size_t>(next));
    }
    // The iterator must not keep a text that is about to go away.
    static const icu::UnicodeString nothing;
    iterator->setText(nothing);
    utext_close(utext);
    return boundaries;
}
}  // namespace

std::u32string TextUtilities::codePoints(std::string_view utf8) {
    std::u32string result;
    // Each decode consumes at least one byte, so there are never more code points than bytes.
    result.reserve(utf8.size());
    for (std::size_t offset = 0; offset < utf8.size();) result.push_back(decodeAt(utf8, offset));
    return result;
}

void TextUtilities::appendUtf8(std::string& text, char32_t c) {
    // The replacement keeps the output valid UTF-8. Example: U+20AC is below 0x10000 and takes the
    // three-byte branch, giving E2 82 AC.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = unicodeReplacementCharacter;
    if (c < 0x80) {
        text.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (c >> 6)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        text.push_back(static_cast<char>(0xE0 | (c >> 12)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xF0 | (c >> 18)));
        text.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string TextUtilities::utf8(std::u32string_view codePoints) {
    std::string text;
    // Every code point takes at least one byte, so this is a lower bound.
    text.reserve(codePoints.size());
    for (char32_t c : codePoints) appendUtf8(text, c);
    return text;
}

bool TextUtilities::isValidUtf8(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        UChar32 c = 0;
        int32_t index = static_cast<int32_t>(offset);
        // Unlike the FFFD variant, U8_NEXT yields a negative value for a malformed sequence; a
        // literal U+FFFD in the text is still valid.
        U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), index,
                static_cast<int32_t>(text.size()), c);
        if (c < 0) return false;
        offset = static_cast<std::size_t>(index);
    }
    return true;
}

std::size_t TextUtilities::graphemeCount(std::string_view utf8) {
    // The list always holds at least 0, so this never underflows.
    return graphemeBoundaries(utf8).size() - 1;
}

std::string TextUtilities::graphemePrefix(std::string_view utf8, std::size_t count) {
    const auto boundaries = graphemeBoundaries(utf8);
    // Any count beyond the last cluster returns the whole text. For "ab" with boundaries {0,1,2},
    // count 0 gives "", count 2 gives "ab" through boundaries[2], and count 5 takes this branch.
    if (count >= boundaries.size()) return std::string(utf8);
    return std::string(utf8.substr(0, boundaries[count]));
}

std::vector<std::string> TextUtilities::graphemes(std::string_view utf8) {
    const auto boundaries = graphemeBoundaries(utf8);
    std::vector<std::string> clusters;
    for (std::size_t i = 1; i < boundaries.size(); ++i) {
        clusters.emplace_back(utf8.substr(boundaries[i - 1], boundaries[i] - boundaries[i - 1]));
    }
    return clusters;
}

// Works on code points, not graphemes. The first loop skips leading members of the set; the second
// remembers the end of the last code point outside it. With spaces as the set, "  ab " gives begin
// 2 and end 4, hence "ab"; a text made only of set members gives "".
std::string TextUtilities::trimming(std::string_view utf8, const CharacterSet& set) {
    std::size_t begin = 0;
    while (begin < utf8.size()) {
        std::size_t next = begin;
        if (!set.contains(decodeAt(utf8, next))) break;
        begin = next;
    }
    std::size_t end = begin;  // end of the last code point outside the set
    for (std::size_t offset = begin; offset < utf8.size();) {
        // decodeAt moves `offset` forward, so `end` becomes the byte after the code point just
        // read.
        if (!set.contains(decodeAt(utf8, offset))) end = offset;
    }
    return std::string(utf8.substr(begin, end - begin));
}

std::string TextUtilities::asciiLowercased(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = asciiLowercase(c);
    return lower;
}

bool TextUtilities::equalsIgnoringASCIICase(std::string_view a, std::string_view b) {
    // The size check comes first, so the three-iterator std::equal never reads past b; bytes
    // outside A-Z must match exactly.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return asciiLowercase(x) == asciiLowercase(y); });
}

}  // namespace quil_platform
