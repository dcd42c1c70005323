#pragma once

#include <algorithm>
#include <string_view>

namespace sandbox {

inline char asciiLowercase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline bool equalIgnoringCase(char a, char b) { return asciiLowercase(a) == asciiLowercase(b); }

// ASCII letters compared without regard to case (header and form names, UUID-style identifiers).
inline bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), equalIgnoringCase);
}

// Whether `part` occurs in `text`, ASCII letters compared without regard to case (name searches).
inline bool containsIgnoringCase(std::string_view text, std::string_view part) {
    return std::search(text.begin(), text.end(), part.begin(), part.end(), equalIgnoringCase) != text.end();
}

}  // namespace sandbox
