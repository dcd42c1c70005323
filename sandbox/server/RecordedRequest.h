#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sandbox {

// One request as the sandbox received it.
struct RecordedRequest {
    std::string method;
    // Below "/sdk/api/v1", with the leading "/", as sent (still percent-encoded).
    std::string path;
    // The raw query text, without "?".
    std::string query;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // A header by name, without regard to case.
    std::optional<std::string> header(std::string_view name) const;
    // The decoded pairs of the query and of a form body, in their order.
    std::vector<std::pair<std::string, std::string>> queryItems() const;
    std::vector<std::pair<std::string, std::string>> formFields() const;
    std::optional<std::string> queryValue(std::string_view name) const;
    std::optional<std::string> formValue(std::string_view name) const;
};

}  // namespace sandbox
