#pragma once

#include <string>

namespace quil {

// Removes every plain space (U+0020); tabs, line breaks and other white space stay.
std::string trimWhiteSpace(const std::string& text);
// Removes white space and line breaks from both ends (not only the leading end).
std::string removingLeadingWhitespace(const std::string& text);
// Whether the text, trailing spaces aside, holds at least four groups of non-space characters
// separated by runs of white space: seven backward searches alternating "not a plain space" and
// "white space", each from the start of the text up to and including what the previous one found.
// So a tab (both) before the last non-space character satisfies every remaining search. Prints
// its answer. `numSpaces` does not change the result.
bool checkNonSequentialSpaces(const std::string& text, int numSpaces);

}  // namespace quil
