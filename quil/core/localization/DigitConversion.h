#pragma once

#include <string>

namespace quil {

// Whether `text` reads as a number: an optional leading "+" or "-"; digits "0"-"9" or the
// Arabic-Indic U+0660-U+0669; "," or U+066C only between two digits of the whole part; at most one
// decimal separator "." or U+066B, followed by at least one digit. Nothing else: no blanks,
// letters or exponent. "1,500", "12.5", ".5" and "١٢٣" do; "", "abc", "12 kg" and "1." do not.
bool parsesAsNumber(const std::string& text);

// When `text` reads as a number, its Arabic-Indic digits become Western ones; otherwise it comes
// back unchanged. Separators and signs stay as they are.
std::string arabicNumberToEnglish(const std::string& text);
// The mirror: Western digits become Arabic-Indic ones when `text` reads as a number.
std::string englishNumberToArabic(const std::string& text);

}  // namespace quil
