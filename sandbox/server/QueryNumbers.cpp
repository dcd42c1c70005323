#include "sandbox/server/QueryNumbers.h"

#include <charconv>

namespace sandbox {

std::optional<long long> integerValue(std::string_view text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

QueryNumber queryNumber(const RecordedRequest& request, std::string_view name) {
    const auto raw = request.queryValue(name);
    if (!raw) return QueryNumber{};
    const auto value = integerValue(*raw);
    return QueryNumber{!value.has_value(), value};
}

}  // namespace sandbox
