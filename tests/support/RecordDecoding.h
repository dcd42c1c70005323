#pragma once

// What the record tests decode with. Header-only: include it by path.

#include "quil/core/json/JsonCoding.h"

#include <optional>
#include <string>
#include <string_view>

namespace quil {

// `text` decoded as a `T`, or nothing when it does not decode.
template <typename T>
std::optional<T> decode(const std::string& text) {
    std::string error;
    return JsonCoding::decode<T>(std::string_view(text), error);
}

}  // namespace quil
