#pragma once

#include "quil/core/enums/RawValue.h"

#include <optional>
#include <string>

namespace quil {

// Whether a wedding provider or package sells packages or products.
enum class WeddingDetailsType {
    Package = 1,
    Product = 2,
    NONE = 3,
};

template <>
std::optional<WeddingDetailsType> fromRaw<WeddingDetailsType>(int raw);
int rawValue(WeddingDetailsType value);
std::string toString(WeddingDetailsType value);

}  // namespace quil
