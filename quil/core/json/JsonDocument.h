#pragma once

#include "quil/core/json/JsonNode.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quil {

// A parsed JSON text. Parsing never throws and is bounded: texts longer than maxBytes are refused
// before parsing, and the parser stops where nesting passes maxDepth, so no reply can exhaust
// memory or the stack. Error texts never quote the input (a reply may carry secrets).
class JsonDocument {
public:
    static constexpr std::size_t maxBytes = 16 * 1024 * 1024;
    static constexpr int maxDepth = 256;

    static std::optional<JsonDocument> parse(std::string_view text, std::string& error);

    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;
    ~JsonDocument();

    JsonNode root() const;

private:
    struct Storage;
    explicit JsonDocument(std::unique_ptr<Storage> storage);

    std::unique_ptr<Storage> storage_;
};

}  // namespace quil
