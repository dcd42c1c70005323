// Feeds arbitrary layout files, as a host's bundle may ship them, to the layout loader: a file
// loads or is refused with the loader's message, never a crash, a hang or a leak. Refusals stop
// the program outside fuzzing; here they throw so the run goes on.
#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/ProgrammingError.h"
#include "platform/uikit/UIView.h"

#include <cstdint>
#include <string>

namespace {
struct RefusedLayout {};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quil_platform;
    static const bool refusalsThrow = [] {
        setProgrammingErrorHandler([](const std::string&) { throw RefusedLayout{}; });
        return true;
    }();
    (void)refusalsThrow;
    try {
        const auto root = LayoutLoader::loadFromText(std::string(reinterpret_cast<const char*>(data), size), "Fuzz", nullptr);
        if (root) root->layoutIfNeeded();
    } catch (const RefusedLayout&) {
    }
    return 0;
}
