#pragma once

#include "quil/core/enums/RawValue.h"

#include <optional>
#include <string>

namespace quil {

// The type of a cart item; its own numbering, not that of MainCategoriesEnum.
enum class BookingTypesEnum {
    Health = 1,
    Education = 2,
    Insurance = 3,
    Wedding = 4,
    Car = 5,
    Finishing = 6,
    Bill = 7,
    Travel = 8,
    Other = 9,
};

template <>
std::optional<BookingTypesEnum> fromRaw<BookingTypesEnum>(int raw);
int rawValue(BookingTypesEnum value);
std::string toString(BookingTypesEnum value);

}  // namespace quil
