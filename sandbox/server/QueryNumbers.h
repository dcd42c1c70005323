#pragma once

#include "sandbox/server/RecordedRequest.h"

#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

// The whole number `text` spells exactly (an optional "-" and digits); nothing otherwise.
std::optional<long long> integerValue(std::string_view text);

// A whole-number query parameter: absent, a number, or something else (malformed).
struct QueryNumber {
    bool malformed = false;
    std::optional<long long> value;
};
QueryNumber queryNumber(const RecordedRequest& request, std::string_view name);

}  // namespace sandbox
