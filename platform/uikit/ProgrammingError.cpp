/*
 * Handles fatal programming errors: an installed handler, if any, gets the message first, then the
 * message goes to stderr and the process aborts.
 */
#include "platform/uikit/ProgrammingError.h"

#include <cstdio>
#include <cstdlib>

namespace quil_platform {

namespace {

// A function-local static, so the handler exists before its first use, whatever the order of
// static initialisation.
std::function<void(const std::string&)>& handler() {
    static std::function<void(const std::string&)> installed;
    return installed;
}

}  // namespace

void programmingError(const std::string& message) {
    // A handler that throws leaves from here; one that returns falls through to the abort.
    if (const auto& installed = handler()) installed(message);
    std::fprintf(stderr, "Fatal error: %s\n", message.c_str());
    // Flushed before abort so the message is written out before the process ends.
    std::fflush(stderr);
    std::abort();
}

void setProgrammingErrorHandler(std::function<void(const std::string& message)> handler_) {
    handler() = std::move(handler_);
}

}  // namespace quil_platform
