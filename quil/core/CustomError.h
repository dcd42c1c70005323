#pragma once

#include "quil/core/enums/AuthErrorEnum.h"

#include <optional>
#include <string>
#include <utility>

namespace quil {

// The failure value of every request.
struct CustomError {
    CustomError() = default;
    CustomError(std::string somethingBadHappened, int statusCode, std::optional<AuthErrorEnum> code = std::nullopt,
                std::string key = "")
        : somethingBadHappened(std::move(somethingBadHappened)), statusCode(statusCode), code(code), key(std::move(key)) {}

    // The human-readable message.
    std::string somethingBadHappened;
    // The HTTP status; 1 when no network is reachable; 0 when a failure has no HTTP status.
    int statusCode = 0;
    std::optional<AuthErrorEnum> code;
    std::string key = "";

    // The message, as the platform's error protocol shows it.
    const std::string& localizedDescription() const { return somethingBadHappened; }
    // The record with each field and value, as a log line shows it:
    // CustomError(somethingBadHappened: "...", statusCode: 500, code: nil, key: "")
    std::string debugDescription() const;

    friend bool operator==(const CustomError&, const CustomError&) = default;
};

}  // namespace quil
