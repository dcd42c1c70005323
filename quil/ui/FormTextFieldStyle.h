#pragma once

#include "quil/core/PlatformNames.h"

namespace quil {

// The look of the down-payment fields: white with a field-grey border and glow in every state,
// corner radius 20, dark-blue text, the clear button drawn fully transparent.
void textStyle(FormTextField& field);

}  // namespace quil
