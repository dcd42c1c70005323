/*
 * Converts FinishingProductType to and from its raw integer and to a readable name.
 */
#include "quil/finishing/provider-page/FinishingProductType.h"

namespace quil {

template <>
std::optional<FinishingProductType> fromRaw<FinishingProductType>(int raw) {
    // Only 0 through 2 map to a type, so 3 or -1 give nothing; the check relies on Package and
    // None being the lowest and highest values.
    if (raw < rawValue(FinishingProductType::Package) || raw > rawValue(FinishingProductType::None)) return std::nullopt;
    return static_cast<FinishingProductType>(raw);
}

int rawValue(FinishingProductType value) { return static_cast<int>(value); }

std::string toString(FinishingProductType value) {
    switch (value) {
        case FinishingProductType::Package: return "Package";
        case FinishingProductType::Product: return "Product";
        case FinishingProductType::None: return "None";
    }
    return std::to_string(rawValue(value));
}

}  // namespace quil
