/*
 * Keeps the nlohmann output document behind an opaque pointer: root() hands out a writer onto it,
 * and text() serializes it.
 */
#include "quil/core/json/JsonBuilder.h"

#include "quil/core/json/JsonImpl.h"

namespace quil {

struct JsonBuilder::Storage {
    json_impl::OutputDocument value;
};

JsonBuilder::JsonBuilder() : storage_(std::make_unique<Storage>()) {}
JsonBuilder::~JsonBuilder() = default;

JsonWriter JsonBuilder::root() { return JsonWriter(&storage_->value); }

std::optional<std::string> JsonBuilder::text() const {
    // dump() throws on a string that is not valid UTF-8, and that throw becomes no value.
    try {
        return storage_->value.dump();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace quil
