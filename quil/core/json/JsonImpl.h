#pragma once

// The document model behind JsonNode, JsonWriter and friends. Included only by their .cpp files.
#include <nlohmann/json.hpp>

namespace quil::json_impl {

using Document = nlohmann::json;
using OutputDocument = nlohmann::ordered_json;

inline const Document& from(const void* raw) { return *static_cast<const Document*>(raw); }
inline OutputDocument& from(void* raw) { return *static_cast<OutputDocument*>(raw); }

}  // namespace quil::json_impl
