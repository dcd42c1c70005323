/*
 * Converts InstallmentLoockUpTypeEnum between raw values and text. Because the type is
 * MainCategoriesEnum under another name, the raw values are the category numbers, so GYM is 4 and
 * BillPayment is 10. fromRaw accepts 1 (Health) through 10 (BillPayment) and nothing else,
 * rawValue is the case's int, and toString returns the case name, or the number as text when no
 * case matches.
 */
#include "quil/core/enums/InstallmentLoockUpTypeEnum.h"

namespace quil {

template <>
std::optional<InstallmentLoockUpTypeEnum> fromRaw<InstallmentLoockUpTypeEnum>(int raw) {
    if (raw < rawValue(InstallmentLoockUpTypeEnum::Health) || raw > rawValue(InstallmentLoockUpTypeEnum::BillPayment)) return std::nullopt;
    return static_cast<InstallmentLoockUpTypeEnum>(raw);
}

int rawValue(InstallmentLoockUpTypeEnum value) { return static_cast<int>(value); }

std::string toString(InstallmentLoockUpTypeEnum value) {
    switch (value) {
        case InstallmentLoockUpTypeEnum::Health: return "Health";
        case InstallmentLoockUpTypeEnum::Education: return "Education";
        case InstallmentLoockUpTypeEnum::Insurance: return "Insurance";
        case InstallmentLoockUpTypeEnum::GYM: return "GYM";
        case InstallmentLoockUpTypeEnum::Wedding: return "Wedding";
        case InstallmentLoockUpTypeEnum::Others: return "Others";
        case InstallmentLoockUpTypeEnum::Car: return "Car";
        case InstallmentLoockUpTypeEnum::Finishing: return "Finishing";
        case InstallmentLoockUpTypeEnum::Travel: return "Travel";
        case InstallmentLoockUpTypeEnum::BillPayment: return "BillPayment";
    }
    return std::to_string(rawValue(value));
}

}  // namespace quil
