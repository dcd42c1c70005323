#pragma once

#include <functional>
#include <string>

namespace quil_platform {

// A programming error (a list count mismatch, an unregistered identifier, a misused controller)
// stops the program with a clear message, as the platform does.
[[noreturn]] void programmingError(const std::string& message);

// For fuzzing only: a handler that takes the message instead and must not return (it throws, so a
// fuzzer can go on after a refused input). An empty handler restores stopping the program.
void setProgrammingErrorHandler(std::function<void(const std::string& message)> handler);

}  // namespace quil_platform

// Brought into namespace quil here: quil/core/PlatformNames.h lists only what can be declared ahead.
namespace quil {
using quil_platform::programmingError;
}  // namespace quil
