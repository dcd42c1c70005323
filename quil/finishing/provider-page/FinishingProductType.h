#pragma once

#include "quil/core/enums/RawValue.h"

#include <optional>
#include <string>

namespace quil {

// What a finishing provider sells: packages, products, or neither (its page then shows its cost).
// The finishing vertical's own numbering, unrelated to the wedding one.
enum class FinishingProductType {
    Package = 0,
    Product = 1,
    None = 2,
};

template <>
std::optional<FinishingProductType> fromRaw<FinishingProductType>(int raw);
int rawValue(FinishingProductType value);
std::string toString(FinishingProductType value);

}  // namespace quil
