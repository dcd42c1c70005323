#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace demo {

// Reads the library's console lines and says, in one line of the demo's own, when a request
// failed: which one and why. The screens show a failed list as rows that stay "(loading)", and the
// library's lines are dimmed or hidden (--quiet), so without this a server that cannot be reached
// looks like a slow one. A cancelled request (a screen left) is no failure.
class RequestFailureLines {
public:
    static constexpr std::string_view prefix = "quil-demo: request failed: ";

    // The line to print for this library line, if it ends a request in failure.
    std::optional<std::string> lineFor(std::string_view libraryLine);

private:
    std::optional<std::string> failure(const std::string& reason);

    // "GET http://..." of the reply the library described last, and its status ("None" without).
    std::string request_;
    std::string status_;
};

}  // namespace demo
