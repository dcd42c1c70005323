#include "platform/net/DataResponse.h"

#include <cstdio>
#include <sstream>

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
    std::ostringstream text;
    text << "[Request]: " << toString(request.method) << ' ' << request.url.absoluteString() << '\n';
    text << "    [Headers]:";
    if (request.headers().empty()) text << " None";
    for (const auto& [name, value] : request.headers())
        text << "\n        " << name << ": " << (isSecretHeader(name) ? "<redacted>" : value);
    text << "\n[Response]: ";
    if (statusCode)
        text << *statusCode;
    else
        text << "None";
    text << "\n[Network Duration]: " << secondsText(duration);
    if (error) text << "\n[Error]: " << error->localizedDescription();
    return text.str();
}
