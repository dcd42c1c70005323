#pragma once

#include "quil/core/enums/RawValue.h"

#include <optional>
#include <string>

namespace quil {

// The marketplace's main categories, as the server numbers them.
enum class MainCategoriesEnum {
    Health = 1,
    Education = 2,
    Insurance = 3,
    GYM = 4,
    Wedding = 5,
    Others = 6,
    Car = 7,
    Finishing = 8,
    Travel = 9,
    BillPayment = 10,
};

template <>
std::optional<MainCategoriesEnum> fromRaw<MainCategoriesEnum>(int raw);
int rawValue(MainCategoriesEnum value);
std::string toString(MainCategoriesEnum value);

}  // namespace quil
