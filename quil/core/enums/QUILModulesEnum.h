#pragma once

#include "quil/core/enums/RawValue.h"

#include <optional>
#include <string>

namespace quil {

// The library's modules that the SDK authentication reply enables (its "modules" list).
enum class QUILModulesEnum {
    Services = 1,
    FinancialProfile = 2,
    Favorite = 3,
    Cart = 4,
};

template <>
std::optional<QUILModulesEnum> fromRaw<QUILModulesEnum>(int raw);
int rawValue(QUILModulesEnum value);
std::string toString(QUILModulesEnum value);

}  // namespace quil
