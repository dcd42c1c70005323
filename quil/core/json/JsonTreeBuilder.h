#pragma once

#include "quil/core/json/JsonTree.h"

#include <optional>
#include <string>
#include <string_view>

namespace quil {

// Parses JSON text straight into a JsonTree (no intermediate document), refusing texts nested
// deeper than `maxDepth` as soon as the parser gets there.
class JsonTreeBuilder {
public:
    enum class Failure { none, syntax, tooDeep };

    // No value, with `failure` set, when the text is not one well-formed JSON value.
    static std::optional<JsonTree> parse(std::string_view text, int maxDepth, Failure& failure);
};

}  // namespace quil
