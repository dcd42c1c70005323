/*
 * Reads a possibly missing JSON node as a Boolean or a text by switching on the node's kind and
 * converting each kind in its own way. Any kind not listed, such as null, object or array, falls
 * to the default false or empty text.
 */
#include "quil/core/json/LenientJson.h"

#include "platform/foundation/TextUtilities.h"
#include "quil/core/PlatformNames.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quil {

bool LenientJson::boolValue(const std::optional<JsonNode>& value) {
    if (!value) return false;
    switch (value->kind()) {
        case JsonNode::Kind::boolean: {
            bool flag = false;
            value->readBool(flag);
            return flag;
        }
        // Integers and floating numbers both go through readDouble, so 0 and 0.0 read as false and
        // 2 or -0.5 read as true.
        case JsonNode::Kind::integer:
        case JsonNode::Kind::floating: {
            double number = 0;
            value->readDouble(number);
            return number != 0;
        }
        case JsonNode::Kind::string: {
            std::string text;
            value->readString(text);
            // The comparison ignores ASCII case, so "YES" and "T" count, while "on" or " true"
            // with a leading blank do not.
            static constexpr std::array<std::string_view, 5> truthy{"true", "y", "t", "yes", "1"};
            return std::any_of(truthy.begin(), truthy.end(),
                               [&](std::string_view word) { return TextUtilities::equalsIgnoringASCIICase(text, word); });
        }
        default: return false;
    }
}

std::string LenientJson::stringValue(const std::optional<JsonNode>& value) {
    if (!value) return "";
    switch (value->kind()) {
        case JsonNode::Kind::string: {
            std::string text;
            value->readString(text);
            return text;
        }
        case JsonNode::Kind::integer:
        case JsonNode::Kind::floating: return value->numberText();
        // A Boolean becomes the literal words, so a false value gives "false", not the empty text.
        case JsonNode::Kind::boolean: {
            bool flag = false;
            value->readBool(flag);
            return flag ? "true" : "false";
        }
        default: return "";
    }
}

}  // namespace quil
