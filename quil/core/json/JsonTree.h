#pragma once

#include "quil/core/json/JsonNode.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quil {

// A parsed JSON text stored flat, so a reply costs a few allocations instead of one per value:
// the values in document order, the child lists of all containers in one index array, and all
// texts (strings and member names) in one arena. Offsets are 32-bit: texts are bounded well
// below 4 GiB before parsing.
struct JsonTree {
    struct Span {
        std::uint32_t start = 0;
        std::uint32_t length = 0;
    };

    struct Value {
        JsonNode::Kind kind = JsonNode::Kind::null;
        // An integer above INT64_MAX, held in `unsignedInteger`.
        bool isUnsigned = false;
        // The member name, for values inside an object.
        Span key;
        union {
            bool boolean;
            std::int64_t integer;
            std::uint64_t unsignedInteger;
            double floating;
            Span text;
            // For arrays and objects: where their children lie in `children`.
            Span members;
        };
        Value() : integer(0) {}
    };

    std::vector<Value> values;
    std::vector<std::uint32_t> children;
    std::string texts;

    std::string_view textOf(Span span) const { return std::string_view(texts).substr(span.start, span.length); }

    // One null value: what an out-of-range element reads as.
    static const JsonTree& nullTree();
};

}  // namespace quil
