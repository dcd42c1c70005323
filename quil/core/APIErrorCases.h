#pragma once

#include <optional>
#include <string>

namespace quil {

// Maps a status code to its message text.
class APIErrorCases {
public:
    static APIErrorCases custom() { return APIErrorCases(std::nullopt); }
    static APIErrorCases customWith(int statusCode) { return APIErrorCases(statusCode); }

    // custom, 0 and unknown codes: ServerError; 1: NetworkError; 2: requestCancelled;
    // 401: the fixed session-expired text.
    std::string localizedDescription() const;

    std::optional<int> statusCode() const { return statusCode_; }

private:
    explicit APIErrorCases(std::optional<int> statusCode) : statusCode_(statusCode) {}

    std::optional<int> statusCode_;
};

}  // namespace quil
