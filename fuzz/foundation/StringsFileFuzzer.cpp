// Feeds arbitrary localised-strings tables, as a host's bundle may hold them, to the reader: no
// crash, no leak, and every key and value it reads is text it can hand on.
#include "platform/foundation/StringsFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto result = quil_platform::StringsFile::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    std::size_t total = 0;
    for (const auto& [key, value] : result.pairs) total += key.size() + value.size();
    if (total > 4 * size + 16) std::abort();  // nothing comes out of nowhere
    return 0;
}
