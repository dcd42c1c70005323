/*
 * Converts QUILModulesEnum between raw values and text. fromRaw accepts 1 (Services) through 4
 * (Cart) and gives nothing for other ints; toString returns the case name, or the number as text
 * when no case matches.
 */
#include "quil/core/enums/QUILModulesEnum.h"

namespace quil {

template <>
std::optional<QUILModulesEnum> fromRaw<QUILModulesEnum>(int raw) {
    if (raw < rawValue(QUILModulesEnum::Services) || raw > rawValue(QUILModulesEnum::Cart)) return std::nullopt;
    return static_cast<QUILModulesEnum>(raw);
}

int rawValue(QUILModulesEnum value) { return static_cast<int>(value); }

std::string toString(QUILModulesEnum value) {
    switch (value) {
        case QUILModulesEnum::Services: return "Services";
        case QUILModulesEnum::FinancialProfile: return "FinancialProfile";
        case QUILModulesEnum::Favorite: return "Favorite";
        case QUILModulesEnum::Cart: return "Cart";
    }
    return std::to_string(rawValue(value));
}

}  // namespace quil
