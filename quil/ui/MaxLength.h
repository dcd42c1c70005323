#pragma once

#include "quil/core/PlatformNames.h"

namespace quil {

// A length limit any text field can be given (layout files set it with the key "maxLength"). The
// limit lives on the field itself; a field without one reads 3 and is never truncated. Setting it
// makes the field keep, at each editing change, its first `maxLength` user-perceived characters
// (grapheme clusters); the new limit applies from the next change on. A limit of 0 or less
// empties the field at each change.
int maxLength(const UITextField& field);
void setMaxLength(UITextField& field, int limit);

// Truncates the field's text to its limit (what the editing-changed action runs).
void fix(UITextField& textField);

// Adds the property to the object runtime of UITextField (getter "maxLength", setter
// "setMaxLength:"), when it is not there, so layout files can set it.
void registerMaxLengthWithRuntime();

}  // namespace quil
