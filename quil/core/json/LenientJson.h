#pragma once

#include "quil/core/json/JsonNode.h"

#include <optional>
#include <string>

namespace quil {

// Forgiving reads of the reply envelope's "status" and "message", as the client has always read
// them: a missing member reads as false or as the empty text.
class LenientJson {
public:
    // true for a JSON true, a non-zero number, or "true", "t", "yes", "y", "1" in any case.
    static bool boolValue(const std::optional<JsonNode>& value);
    // A string as it is, a number as its decimal text, a Boolean as "true"/"false", else "".
    static std::string stringValue(const std::optional<JsonNode>& value);
};

}  // namespace quil
