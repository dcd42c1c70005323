#pragma once

#include "quil/core/enums/RawValue.h"

#include <optional>
#include <string>

namespace quil {

// The service type sent to the instalment-plan look-up (only its raw value travels).
enum class InstallmentLoockUpTypeEnum {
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
std::optional<InstallmentLoockUpTypeEnum> fromRaw<InstallmentLoockUpTypeEnum>(int raw);
int rawValue(InstallmentLoockUpTypeEnum value);
std::string toString(InstallmentLoockUpTypeEnum value);

}  // namespace quil
