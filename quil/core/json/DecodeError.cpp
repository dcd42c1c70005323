/*
 * Records one decoding failure: the innermost codec sets the reason, each caller then adds its
 * path segment while unwinding, and description() reverses the segments into a readable path.
 */
#include "quil/core/json/DecodeError.h"

namespace quil {

// Clearing the path means a reused error never mixes segments from an earlier failure into this
// one.
bool DecodeError::fail(std::string reason) {
    reason_ = std::move(reason);
    reversedPath_.clear();
    return false;
}

bool DecodeError::typeMismatch(const char* expected) {
    return fail(std::string("type mismatch: expected ") + expected);
}

void DecodeError::prependMember(const char* name) { reversedPath_.push_back(std::string(".") + name); }
void DecodeError::prependIndex(std::size_t index) { reversedPath_.push_back("[" + std::to_string(index) + "]"); }

std::string DecodeError::description() const {
    std::string path;
    // Segments pushed as ".id", "[2]", ".branches", ".data" join here as ".data.branches[2].id".
    for (auto segment = reversedPath_.rbegin(); segment != reversedPath_.rend(); ++segment) path += *segment;
    if (path.empty()) return "DecodingError: " + reason_;
    // Drops the leading dot, which gives "data.branches[2].id".
    if (path.front() == '.') path.erase(0, 1);
    return "DecodingError at \"" + path + "\": " + reason_;
}

}  // namespace quil
