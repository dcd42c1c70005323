#pragma once

#include <string>
#include <vector>

namespace quil {

// Why a decoding failed and where ("data.branches[2].id"). Never quotes a value of the input.
class DecodeError {
public:
    // Records the reason and returns false, so codecs can `return error.fail(...)`.
    bool fail(std::string reason);
    bool typeMismatch(const char* expected);

    // Called while unwinding, innermost first.
    void prependMember(const char* name);
    void prependIndex(std::size_t index);

    std::string description() const;

private:
    std::string reason_;
    std::vector<std::string> reversedPath_;
};

}  // namespace quil
