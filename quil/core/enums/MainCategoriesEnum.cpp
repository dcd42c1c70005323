/*
 * Converts MainCategoriesEnum between the server's int values and text. fromRaw accepts 1 (Health)
 * through 10 (BillPayment), a run without gaps, so every int in it maps to a case and 0 or 11 give
 * nothing. toString returns the case name as declared, such as "GYM", or the number as text for a
 * value that no case matches.
 */
#include "quil/core/enums/MainCategoriesEnum.h"

namespace quil {

template <>
std::optional<MainCategoriesEnum> fromRaw<MainCategoriesEnum>(int raw) {
    if (raw < rawValue(MainCategoriesEnum::Health) || raw > rawValue(MainCategoriesEnum::BillPayment)) return std::nullopt;
    return static_cast<MainCategoriesEnum>(raw);
}

int rawValue(MainCategoriesEnum value) { return static_cast<int>(value); }

std::string toString(MainCategoriesEnum value) {
    switch (value) {
        case MainCategoriesEnum::Health: return "Health";
        case MainCategoriesEnum::Education: return "Education";
        case MainCategoriesEnum::Insurance: return "Insurance";
        case MainCategoriesEnum::GYM: return "GYM";
        case MainCategoriesEnum::Wedding: return "Wedding";
        case MainCategoriesEnum::Others: return "Others";
        case MainCategoriesEnum::Car: return "Car";
        case MainCategoriesEnum::Finishing: return "Finishing";
        case MainCategoriesEnum::Travel: return "Travel";
        case MainCategoriesEnum::BillPayment: return "BillPayment";
    }
    return std::to_string(rawValue(value));
}

}  // namespace quil
