/*
 * Converts WeddingDetailsType to and from its integer raw value and to a display name; only the
 * raw values 1, 2 and 3 map to cases.
 */
#include "quil/core/enums/WeddingDetailsType.h"

namespace quil {

template <>
std::optional<WeddingDetailsType> fromRaw<WeddingDetailsType>(int raw) {
    // The cases run without gaps from 1 to 3, so a range check is enough: 0 or 4 give no value.
    if (raw < rawValue(WeddingDetailsType::Package) || raw > rawValue(WeddingDetailsType::NONE)) return std::nullopt;
    return static_cast<WeddingDetailsType>(raw);
}

int rawValue(WeddingDetailsType value) { return static_cast<int>(value); }

std::string toString(WeddingDetailsType value) {
    switch (value) {
        case WeddingDetailsType::Package: return "Package";
        case WeddingDetailsType::Product: return "Product";
        case WeddingDetailsType::NONE: return "NONE";
    }
    // Reached only by a value cast from an integer with no case, which is shown as its number.
    return std::to_string(rawValue(value));
}

}  // namespace quil
