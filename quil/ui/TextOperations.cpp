/*
 * Small text helpers: removing plain spaces, trimming both ends, and a test for four
 * space-separated groups. `holdsFourGroups` does the test with chained backward searches over the
 * text's code points. Each search restarts at the position the previous one found.
 */
#include "quil/ui/TextOperations.h"

#include "platform/foundation/CharacterSet.h"
#include "platform/foundation/Console.h"
#include "platform/foundation/TextUtilities.h"
#include "quil/core/PlatformNames.h"

#include <algorithm>
#include <optional>

namespace quil {

namespace {

// The last index before `endExclusive` whose code point `matches`; nothing when none.
std::optional<std::size_t> searchBackwards(const std::u32string& text, std::size_t endExclusive,
                                           const std::function<bool(char32_t)>& matches) {
    // Counting down from `endExclusive` keeps `i - 1` from wrapping below zero and handles an end
    // of 0 (no search).
    for (std::size_t i = endExclusive; i > 0; --i)
        if (matches(text[i - 1])) return i - 1;
    return std::nullopt;
}

bool holdsFourGroups(const std::string& text) {
    const std::u32string codePoints = TextUtilities::codePoints(text);
    const CharacterSet whitespace = CharacterSet::whitespaces();
    const auto isNonSpace = [](char32_t c) { return c != U' '; };
    const auto isWhitespace = [&whitespace](char32_t c) { return whitespace.contains(c); };
    // Skips trailing plain spaces to reach the last non-space character.
    auto found = searchBackwards(codePoints, codePoints.size(), isNonSpace);
    // Six searches alternate white space and non-space, and stop early when one fails. Example: in
    // "a b c d" they find d, then space, c, space, b, space and a, so the result is true. For "a b
    // c" the fifth search finds no white space before a, so the result is false.
    for (int search = 0; search < 6 && found; ++search) {
        const bool lookForWhitespace = search % 2 == 0;
        // The end `*found + 1` includes the position just found, so a tab, being both white space
        // and non-space, satisfies the next search in place.
        found = lookForWhitespace ? searchBackwards(codePoints, *found + 1, isWhitespace)
                                  : searchBackwards(codePoints, *found + 1, isNonSpace);
    }
    return found.has_value();
}

}  // namespace

std::string trimWhiteSpace(const std::string& text) {
    std::string result = text;
    // Erase-remove keeps the order of the remaining characters.
    result.erase(std::remove(result.begin(), result.end(), ' '), result.end());
    return result;
}

std::string removingLeadingWhitespace(const std::string& text) {
    return TextUtilities::trimming(text, CharacterSet::whitespacesAndNewlines());
}

bool checkNonSequentialSpaces(const std::string& text, int numSpaces) {
    (void)numSpaces;
    // Prints a line for either outcome before returning.
    if (holdsFourGroups(text)) {
        print("String contains at least 4 non-sequential spaces");
        return true;
    }
    print("String does not contain at least 4 non-sequential spaces");
    return false;
}

}  // namespace quil
