#pragma once

// The document model behind JsonWriter and JsonBuilder. Included only by their .cpp files.
#include <nlohmann/json.hpp>

namespace quil::json_impl {

using OutputDocument = nlohmann::ordered_json;

inline OutputDocument& from(void* raw) { return *static_cast<OutputDocument*>(raw); }

}  // namespace quil::json_impl
