/*
 * Converts BookingTypesEnum between int raw values and text. fromRaw accepts 1 (Health) through 9
 * (Other), a run without gaps, and gives nothing for any other int, so 10 is rejected even though
 * MainCategoriesEnum has a tenth case. toString returns the case name, or the number as text for a
 * value that no case matches.
 */
#include "quil/core/enums/BookingTypesEnum.h"

namespace quil {

template <>
std::optional<BookingTypesEnum> fromRaw<BookingTypesEnum>(int raw) {
    if (raw < rawValue(BookingTypesEnum::Health) || raw > rawValue(BookingTypesEnum::Other)) return std::nullopt;
    return static_cast<BookingTypesEnum>(raw);
}

int rawValue(BookingTypesEnum value) { return static_cast<int>(value); }

std::string toString(BookingTypesEnum value) {
    switch (value) {
        case BookingTypesEnum::Health: return "Health";
        case BookingTypesEnum::Education: return "Education";
        case BookingTypesEnum::Insurance: return "Insurance";
        case BookingTypesEnum::Wedding: return "Wedding";
        case BookingTypesEnum::Car: return "Car";
        case BookingTypesEnum::Finishing: return "Finishing";
        case BookingTypesEnum::Bill: return "Bill";
        case BookingTypesEnum::Travel: return "Travel";
        case BookingTypesEnum::Other: return "Other";
    }
    return std::to_string(rawValue(value));
}

}  // namespace quil
