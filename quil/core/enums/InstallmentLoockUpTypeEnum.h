#pragma once

#include "quil/core/enums/MainCategoriesEnum.h"

namespace quil {

// The service type sent to the instalment-plan look-up (only its raw value travels). The look-up
// numbers its types as the marketplace numbers its main categories, so it is that enumeration
// under the name the look-up's callers use.
using InstallmentLoockUpTypeEnum = MainCategoriesEnum;

}  // namespace quil
