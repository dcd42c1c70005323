#pragma once

#include "quil/core/PlatformNames.h"

namespace quil {

// The look of every drop-down list: corner radius 10, white rows with black text, the selected row
// selection blue with white text, laid out left to right, opening below its anchor.
void dropDownStyle(DropDown& dropdown);

}  // namespace quil
