#include "platform/net/DataResponse.h"

#include <cstdio>

namespace quil_platform {

bool DataResponse::isSecretHeader(std::string_view name) {
    return HTTPHeaders::namesEqual(name, "Authorization") || HTTPHeaders::namesEqual(name, "SDK-Secret");
}

namespace {

std::string secondsText(std::chrono::microseconds duration) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4fs", static_cast<double>(duration.count()) / 1e6);
    return buffer;
}

}  // namespace

std::string DataResponse::debugDescription() const {
    // Built by appending: every API reply is described once for the log.
    std::string text;
    text.reserve(256);
    text.append("[Request]: ").append(toString(request.method)).append(" ").append(request.url.absoluteString());
    text.append("\n    [Headers]:");
    if (request.headers().empty()) text.append(" None");
    for (const auto& [name, value] : request.headers())
        text.append("\n        ").append(name).append(": ").append(isSecretHeader(name) ? "<redacted>" : value);
    text.append("\n[Response]: ").append(statusCode ? std::to_string(*statusCode) : "None");
    text.append("\n[Network Duration]: ").append(secondsText(duration));
    if (error) text.append("\n[Error]: ").append(error->localizedDescription());
    return text;
}

}  // namespace quil_platform
