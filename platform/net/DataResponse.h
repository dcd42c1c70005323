#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/HTTPHeaders.h"
#include "platform/net/NetworkError.h"
#include "platform/net/URLRequest.h"

namespace quil_platform {

// The outcome of one data task: the request as sent, the HTTP reply if one arrived, the body, the
// transport error if any, and timing.
struct DataResponse {
    explicit DataResponse(URLRequest request_) : request(std::move(request_)) {}

    URLRequest request;
    // Absent when no HTTP response arrived.
    std::optional<int> statusCode;
    HTTPHeaders headers;
    std::string body;
    std::optional<NetworkError> error;
    std::chrono::system_clock::time_point start{};
    std::chrono::microseconds duration{0};

    bool isCancelled() const { return error && error->kind() == NetworkError::Kind::cancelled; }
    // A response header by name, without regard to case.
    std::optional<std::string> value(std::string_view forHTTPHeaderField) const {
        return headers.value(forHTTPHeaderField);
    }
    // Method, URL, status, timing, request headers (credential values redacted), and the error;
    // never a body.
    std::string debugDescription() const;

    // Header fields whose values never appear in a description.
    static bool isSecretHeader(std::string_view name);
};

}  // namespace quil_platform
