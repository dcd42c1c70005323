#pragma once

#include <string>

namespace quil_platform {

// Why a transfer produced no usable reply.
class NetworkError {
public:
    enum class Kind { cancelled, timedOut, cannotConnect, connectionLost, invalidResponse, other };

    NetworkError(Kind kind, std::string detail = {});

    static NetworkError cancelledError() { return NetworkError(Kind::cancelled); }

    Kind kind() const { return kind_; }
    // A text for logs; the cancelled error's is exactly "Request explicitly cancelled.".
    std::string localizedDescription() const;
    // The transport's own detail (may be empty).
    const std::string& detail() const { return detail_; }

    friend bool operator==(const NetworkError& a, const NetworkError& b) {
        return a.kind_ == b.kind_ && a.detail_ == b.detail_;
    }

private:
    Kind kind_;
    std::string detail_;
};

std::string toString(NetworkError::Kind kind);

}  // namespace quil_platform
