/*
 * Parses text into a flat JsonTree under two limits, checked in order: byte size before any work,
 * then nesting depth during the parse. Each failure puts a fixed message in `error` and gives no
 * document. The tree sits behind a unique_ptr, so a moved document keeps its JsonNode views
 * pointing at the same tree.
 */
#include "quil/core/json/JsonDocument.h"

#include "quil/core/json/JsonTreeBuilder.h"

#include <new>

namespace quil {

struct JsonDocument::Storage {
    JsonTree tree;
};

std::optional<JsonDocument> JsonDocument::parse(std::string_view text, std::string& error) {
    // A text of exactly maxBytes is still accepted; anything longer is refused without allocating.
    if (text.size() > maxBytes) {
        error = "The data couldn't be read: the JSON text is larger than " + std::to_string(maxBytes) + " bytes.";
        return std::nullopt;
    }
    try {
        JsonTreeBuilder::Failure failure = JsonTreeBuilder::Failure::none;
        std::optional<JsonTree> tree = JsonTreeBuilder::parse(text, maxDepth, failure);
        if (!tree) {
            // Only a depth failure has its own message; syntax errors and any other stop share the
            // generic one.
            error = failure == JsonTreeBuilder::Failure::tooDeep
                        ? "The data couldn't be read: the JSON text is nested deeper than " + std::to_string(maxDepth) + " levels."
                        : "The data couldn't be read because it isn't in the correct format.";
            return std::nullopt;
        }
        return JsonDocument(std::make_unique<Storage>(Storage{std::move(*tree)}));
    } catch (const std::bad_alloc&) {
        error = "The data couldn't be read: out of memory.";
        return std::nullopt;
    }
}

JsonDocument::JsonDocument(std::unique_ptr<Storage> storage) : storage_(std::move(storage)) {}
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

JsonNode JsonDocument::root() const { return JsonNode(&storage_->tree, 0); }

}  // namespace quil
