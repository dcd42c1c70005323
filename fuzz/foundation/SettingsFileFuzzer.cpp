// Feeds arbitrary stored-settings files to the user defaults' reader: no crash, no leak, and
// whatever it accepts is written and read back to the same values.
#include "platform/foundation/DefaultsDocument.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quil_platform::DefaultsDocument;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    const auto values = DefaultsDocument::parse(text, problem);
    if (!values) {
        if (problem.empty()) std::abort();
        return 0;
    }
    const auto again = DefaultsDocument::parse(DefaultsDocument::serialise(*values), problem);
    if (!again || *again != *values) std::abort();
    return 0;
}
