#pragma once

#include <string_view>

namespace quil {

// Hands `text` to the system as a link, unchanged, with no options and no completion; false, doing
// nothing, when it does not parse as a link. Whether the system could open it is not observed.
bool openLink(std::string_view text);

}  // namespace quil
