#pragma once

#include <string>

namespace quil_platform {

// A programming error (a list count mismatch, an unregistered identifier, a misused controller)
// stops the program with a clear message, as the platform does.
[[noreturn]] void programmingError(const std::string& message);

}  // namespace quil_platform
