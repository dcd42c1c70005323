/*
 * readNumber reads an optional whole-number query parameter. When the parameter is absent, it
 * leaves `out` untouched and reports no error. When it is present but not a whole number, it
 * empties `out` and returns a 400 reply.
 */
#include "sandbox/server/QueryNumbers.h"

#include <string>

namespace sandbox {

std::optional<SandboxReply> readNumber(const SandboxRequest& request, const char* name, std::optional<long long>& out) {
    const auto raw = request.queryValue(name);
    if (!raw) return std::nullopt;
    out = integerValue(*raw);
    if (!out) return SandboxReply::invalidField(std::string(name) + " must be a number");
    return std::nullopt;
}

}  // namespace sandbox
