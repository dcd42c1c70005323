#include "platform/uikit/ProgrammingError.h"

#include <cstdio>
#include <cstdlib>

namespace quil_platform {

void programmingError(const std::string& message) {
    std::fprintf(stderr, "Fatal error: %s\n", message.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace quil_platform
