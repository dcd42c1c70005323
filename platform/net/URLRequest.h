#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/HTTPHeaders.h"
#include "platform/net/HTTPMethod.h"
#include "platform/net/URL.h"

namespace quil_platform {

// What to send: URL, method, header fields, body and the time-out without progress.
struct URLRequest {
    explicit URLRequest(URL url_) : url(std::move(url_)) {}

    URL url;
    HTTPMethod method = HTTPMethod::GET;
    std::string body;
    // A transfer that makes no progress (connecting, or moving less than 1 byte/s) for this long
    // fails as timed out.
    std::chrono::milliseconds timeoutInterval{60000};

    void setValue(std::string value, std::string_view forHTTPHeaderField) {
        headers_.setValue(std::move(value), forHTTPHeaderField);
    }
    std::optional<std::string> value(std::string_view forHTTPHeaderField) const {
        return headers_.value(forHTTPHeaderField);
    }
    void removeValue(std::string_view forHTTPHeaderField) { headers_.remove(forHTTPHeaderField); }
    void removeAllHeaders() { headers_.removeAll(); }
    // Replaces every header field at once.
    void setAllHTTPHeaderFields(HTTPHeaders fields) { headers_ = std::move(fields); }
    const std::vector<HTTPHeaders::Field>& headers() const { return headers_.fields(); }
    const HTTPHeaders& headerFields() const { return headers_; }

private:
    HTTPHeaders headers_;
};

}  // namespace quil_platform
