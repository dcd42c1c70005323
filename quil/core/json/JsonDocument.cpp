#include "quil/core/json/JsonDocument.h"

#include "quil/core/json/JsonImpl.h"

#include <new>

namespace quil {

struct JsonDocument::Storage {
    json_impl::Document value;
};

namespace {

// The deepest nesting of arrays and objects, counted outside strings; stops early past `limit`.
int nestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest && (deepest = depth) > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

std::optional<JsonDocument> JsonDocument::parse(std::string_view text, std::string& error) {
    if (text.size() > maxBytes) {
        error = "The data couldn't be read: the JSON text is larger than " + std::to_string(maxBytes) + " bytes.";
        return std::nullopt;
    }
    if (nestingDepth(text, maxDepth) > maxDepth) {
        error = "The data couldn't be read: the JSON text is nested deeper than " + std::to_string(maxDepth) + " levels.";
        return std::nullopt;
    }
    try {
        auto storage = std::make_unique<Storage>();
        storage->value = json_impl::Document::parse(text, nullptr, false);
        if (storage->value.is_discarded()) {
            error = "The data couldn't be read because it isn't in the correct format.";
            return std::nullopt;
        }
        return JsonDocument(std::move(storage));
    } catch (const std::bad_alloc&) {
        error = "The data couldn't be read: out of memory.";
        return std::nullopt;
    } catch (const std::exception&) {
        error = "The data couldn't be read because it isn't in the correct format.";
        return std::nullopt;
    }
}

JsonDocument::JsonDocument(std::unique_ptr<Storage> storage) : storage_(std::move(storage)) {}
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

JsonNode JsonDocument::root() const { return JsonNode(&storage_->value); }

}  // namespace quil
