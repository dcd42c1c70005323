/*
 * Builds the error values a transfer reports and turns them into text: a sentence for logs through
 * localizedDescription, and the bare enumerator name through toString. Only invalidResponse and
 * other fold the transport detail into their sentence.
 */
#include "platform/net/NetworkError.h"

namespace quil_platform {

NetworkError::NetworkError(Kind kind, std::string detail) : kind_(kind), detail_(std::move(detail)) {}

std::string NetworkError::localizedDescription() const {
    switch (kind_) {
        case Kind::cancelled: return "Request explicitly cancelled.";
        case Kind::timedOut: return "The request timed out.";
        case Kind::cannotConnect: return "Could not connect to the server.";
        case Kind::connectionLost: return "The network connection was lost.";
        case Kind::invalidResponse:
            // An empty detail keeps the short sentence; otherwise the detail follows a colon, so
            // "bad header" gives "The server response was not valid: bad header".
            return detail_.empty() ? "The server response was not valid." : "The server response was not valid: " + detail_;
        case Kind::other: return detail_.empty() ? "The request failed." : "The request failed: " + detail_;
    }
    // Reached only for a value outside the enumerators, since each of them returns above.
    return "The request failed.";
}

std::string toString(NetworkError::Kind kind) {
    switch (kind) {
        case NetworkError::Kind::cancelled: return "cancelled";
        case NetworkError::Kind::timedOut: return "timedOut";
        case NetworkError::Kind::cannotConnect: return "cannotConnect";
        case NetworkError::Kind::connectionLost: return "connectionLost";
        case NetworkError::Kind::invalidResponse: return "invalidResponse";
        case NetworkError::Kind::other: return "other";
    }
    return "other";
}

}  // namespace quil_platform
