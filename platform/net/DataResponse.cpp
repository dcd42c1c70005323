/*
 * Turns a data task's outcome into log text: the request line, its headers with credential values
 * replaced, the status, the network time in seconds and any error. The text is built in one
 * reserved string, and numbers are written with to_chars.
 */
#include "platform/net/DataResponse.h"

#include <charconv>

namespace quil_platform {

bool DataResponse::isSecretHeader(std::string_view name) {
    // Names compare without regard to case, so a lower-case "authorization" is redacted too.
    return HTTPHeaders::namesEqual(name, "Authorization") || HTTPHeaders::namesEqual(name, "SDK-Secret");
}

namespace {

// The duration as printf's "%.4fs" writes it, without printf's format parsing.
void appendSeconds(std::string& text, std::chrono::microseconds duration) {
    char digits[64];
    // A duration of 1,234,567 µs becomes 1.234567 and is written as "1.2346"; the line below then
    // adds the "s".
    const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<double>(duration.count()) / 1e6,
                                   std::chars_format::fixed, 4)
                         .ptr;
    text.append(digits, end).push_back('s');
}

void appendNumber(std::string& text, int number) {
    char digits[16];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

}  // namespace

std::string DataResponse::debugDescription() const {
    // Built by appending: every logged API reply is described once.
    std::string text;
    text.reserve(256);
    text.append("[Request]: ").append(toString(request.method)).append(" ").append(request.url.absoluteString());
    text.append("\n    [Headers]:");
    // When there are no headers the loop below adds nothing, so "None" stands alone after the
    // label.
    if (request.headers().empty()) text.append(" None");
    for (const auto& [name, value] : request.headers())
        text.append("\n        ").append(name).append(": ").append(isSecretHeader(name) ? "<redacted>" : value);
    text.append("\n[Response]: ");
    // An absent status, meaning no HTTP reply arrived, prints "None" rather than 0.
    if (statusCode) appendNumber(text, *statusCode);
    else text.append("None");
    text.append("\n[Network Duration]: ");
    appendSeconds(text, duration);
    if (error) text.append("\n[Error]: ").append(error->localizedDescription());
    return text;
}

}  // namespace quil_platform
