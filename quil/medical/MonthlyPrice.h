#pragma once

#include <string>

namespace quil {

// The monthly price texts of the medical lists: the amount as a whole number ("%.0f", an exact
// half to the even neighbour), grouped in thousands, in Arabic-Indic digits unless the language
// is "en"; "" for an amount that is not finite.
class MonthlyPrice {
public:
    // The grouped amount alone.
    static std::string amount(double value);
    // The amount directly followed by the localised "egp/Month", as the list presenters give it.
    static std::string text(double value);
};

}  // namespace quil
