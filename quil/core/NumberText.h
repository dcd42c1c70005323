#pragma once

#include <string>
#include <string_view>

namespace quil {

// The number texts every vertical shows or reads. Screens never format an amount by hand: they
// call one of these.
class NumberText {
public:
    // A whole amount: the value written with "%.0f" (nearest whole number, an exact half to the
    // even neighbour), grouped in thousands with "," in the digits "0"-"9", in every language:
    // 2.5 -> "2", 3.5 -> "4", 1234.5 -> "1,234", -1234.5 -> "-1,234". A value that is not finite
    // (a division by zero months) gives "", never "inf" or "nan".
    static std::string groupedWhole(double value);

    // "," put between every three digits of the whole part of a decimal text, working on the
    // digits themselves, so no size limit applies: "-1234567.25" -> "-1,234,567.25". A text that
    // is not [+-]digits[.digits] comes back unchanged.
    static std::string groupingThousands(std::string_view number);

    // The plain decimal text of a double: the shortest digits that read back as the same value,
    // with ".0" added to a whole number ("1500.0", "1250.5", "0.0"), in fixed notation for
    // 1e-4 <= |x| < 1e16 and in exponent form outside ("1e+16", "1e-05"). Western digits and no
    // grouping in every language; "" for a value that is not finite.
    static std::string plainDecimal(double value);

    // A typed amount: Arabic-Indic digits read as Western ones, then only [+]digits[.digits]
    // (also ".5" and "5.") is a number. Anything else ("inf", "nan", hex, exponents, blanks,
    // grouping commas, letters, a minus sign) and any result that is not finite reads as 0, so an
    // amount of money a person types is never negative.
    static double typedAmount(std::string_view text);

    // A grouped number in Arabic-Indic digits: when `grouped` reads as an optional sign, Western or
    // Arabic-Indic digits with "," between groups of three (or no grouping at all) and an optional
    // "." fraction, its Western digits become U+0660-U+0669 ("12,500" -> "١٢,٥٠٠"); any other text
    // comes back unchanged.
    static std::string arabicDigits(std::string_view grouped);
};

}  // namespace quil
