#pragma once

#include <cstddef>

namespace quil_platform {

// A range of a UTF-8 text, counted in bytes: the part of a text field's text that an edit
// replaces. Edits always start and end on character boundaries.
struct NSRange {
    std::size_t location = 0;
    std::size_t length = 0;
    bool operator==(const NSRange&) const = default;
};

}  // namespace quil_platform
