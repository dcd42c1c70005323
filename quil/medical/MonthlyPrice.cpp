/*
 * Formats a medical monthly price as a grouped whole number, in Arabic-Indic digits unless the app
 * language is "en".
 */
#include "quil/medical/MonthlyPrice.h"

#include "quil/core/NumberText.h"
#include "quil/core/localization/L102Language.h"
#include "quil/core/localization/Localized.h"

namespace quil {

std::string MonthlyPrice::amount(double value) {
    const std::string grouped = NumberText::groupedWhole(value);
    if (L102Language::currentAppleLanguage() == "en") return grouped;
    return NumberText::arabicDigits(grouped);
}

// Puts no blank between the amount and the unit; AllMedicalCell adds its own blanks in English.
std::string MonthlyPrice::text(double value) { return amount(value) + localized("egp/Month"); }

}  // namespace quil
