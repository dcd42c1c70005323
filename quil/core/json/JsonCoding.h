#pragma once

#include "quil/core/json/FieldTable.h"
#include "quil/core/json/JsonBuilder.h"
#include "quil/core/json/JsonDocument.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace quil {

// Whole-reply decoding and encoding of any type JsonCodec knows (records, lists, values).
// Failures are values: no value plus a description in `error`; nothing throws.
class JsonCoding {
public:
    template <typename T>
    static std::optional<T> decode(JsonNode root, std::string& error) {
        try {
            T value{};
            DecodeError decodeError;
            if (!JsonCodec::decode(root, value, decodeError)) {
                error = decodeError.description();
                return std::nullopt;
            }
            return value;
        } catch (const std::exception&) {
            error = "DecodingError: out of memory";
            return std::nullopt;
        }
    }

    template <typename T>
    static std::optional<T> decode(std::string_view text, std::string& error) {
        std::optional<JsonDocument> document = JsonDocument::parse(text, error);
        if (!document) return std::nullopt;
        return decode<T>(document->root(), error);
    }

    // The compact JSON text; no value when a double is not finite or a text is not UTF-8.
    template <typename T>
    static std::optional<std::string> encode(const T& value) {
        try {
            JsonBuilder builder;
            if (!JsonCodec::encode(value, builder.root())) return std::nullopt;
            return builder.text();
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
};

}  // namespace quil
