/*
 * Writes each field into one log line; an absent code prints as nil, and the message and key
 * appear in quotes as given.
 */
#include "quil/core/CustomError.h"

namespace quil {

std::string CustomError::debugDescription() const {
    const std::string codeText = code ? toString(*code) : "nil";
    return "CustomError(somethingBadHappened: \"" + somethingBadHappened + "\", statusCode: " +
           std::to_string(statusCode) + ", code: " + codeText + ", key: \"" + key + "\")";
}

}  // namespace quil
