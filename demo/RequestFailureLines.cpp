/*
 * Scans the library's log lines in the order they arrive and turns the ones that end a request in
 * failure into a single demo line. A reply line stores the request and status it names. A
 * transport, status, unreadable-reply or no-status line then yields a failure line built from
 * them. The stored request and status persist between calls until a failure consumes and clears
 * them, so a status failure reports the status of the last reply seen before it.
 */
#include "demo/RequestFailureLines.h"

namespace demo {

namespace {

// The library's log lines that tell of a reply and of its failure (quil/core/APICLient.cpp).
constexpr std::string_view replyLine = "THE FULL REQUEST: ";
constexpr std::string_view transportFailureLine = "FAILURE ERROR: ";
constexpr std::string_view statusFailureLine = "ErrorAPI: ";
constexpr std::string_view unreadableReplyLine = "Catch ERROR: ";
constexpr std::string_view noStatusLine = "Unable to determine the status code";
constexpr std::string_view cancelled = "Request explicitly cancelled.";

// The rest of the line of `text` that starts with `label`, or nothing.
std::optional<std::string> valueAfter(std::string_view text, std::string_view label) {
    // The label may sit anywhere in `text`, and the value stops at the next newline: "[Response]:
    // 404\nbody" gives "404".
    const auto start = text.find(label);
    if (start == std::string_view::npos) return std::nullopt;
    const auto value = text.substr(start + label.size());
    return std::string(value.substr(0, value.find('\n')));
}

bool startsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

std::string firstLine(std::string_view text) { return std::string(text.substr(0, text.find('\n'))); }

}  // namespace

std::optional<std::string> RequestFailureLines::lineFor(std::string_view libraryLine) {
    if (startsWith(libraryLine, replyLine)) {
        // A reply line without a status part stores "None", which a later status failure prints as
        // "the server answered with status None".
        request_ = valueAfter(libraryLine, "[Request]: ").value_or("");
        status_ = valueAfter(libraryLine, "[Response]: ").value_or("None");
        return std::nullopt;
    }
    if (startsWith(libraryLine, transportFailureLine)) {
        const auto reason = firstLine(libraryLine.substr(transportFailureLine.size()));
        // Only the reason's first line is compared, so a cancellation followed by more detail on
        // later lines is still skipped.
        if (reason == cancelled) return std::nullopt;
        return failure(reason);
    }
    if (startsWith(libraryLine, statusFailureLine)) return failure("the server answered with status " + status_);
    if (startsWith(libraryLine, unreadableReplyLine))
        return failure("the reply could not be read (" + firstLine(libraryLine.substr(unreadableReplyLine.size())) + ")");
    if (startsWith(libraryLine, noStatusLine)) return failure("the reply has no status code");
    return std::nullopt;
}

std::optional<std::string> RequestFailureLines::failure(const std::string& reason) {
    std::string line(prefix);
    // Without a stored request the line reads "...: a request: reason". Clearing both afterwards
    // keeps one reply from being named in a later, unrelated failure.
    line += (request_.empty() ? std::string("a request") : request_) + ": " + reason;
    request_.clear();
    status_.clear();
    return line;
}

}  // namespace demo
