#pragma once

#include "platform/foundation/DefaultsValue.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quil_platform {

// The text form of the user defaults: one JSON object whose members are the stored values.
// Reading never trusts the text: it is bounded in size and nesting, parsed without recursion, and
// anything other than a JSON object is refused as a whole. Members that are not values of the
// store (null, objects, arrays holding either) are left out.
class DefaultsDocument {
public:
    using Values = std::map<std::string, DefaultsValue>;

    static constexpr std::size_t maximumSize = 4 * 1024 * 1024;
    // Containers open at once, the top-level object included.
    static constexpr std::size_t maximumDepth = 64;

    // The values of `text`; nothing when it is refused, with the reason in `problem` (which never
    // quotes the text).
    static std::optional<Values> parse(std::string_view text, std::string& problem);
    // Pretty-printed JSON ending in a newline; invalid UTF-8 in texts becomes U+FFFD.
    static std::string serialise(const Values& values);
};

}  // namespace quil_platform
