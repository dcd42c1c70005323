/*
 * Picks the message for the held status; a missing status and any unlisted code, 0 included, get
 * the server-error text.
 */
#include "quil/core/APIErrorCases.h"

#include "quil/core/MessageValues.h"

namespace quil {

std::string APIErrorCases::localizedDescription() const {
    if (!statusCode_) return *ServerError;
    switch (*statusCode_) {
        case 1: return *NetworkError;
        case 2: return requestCancelled;
        case 401: return "Your session was expired. Please login again.";
        default: return *ServerError;
    }
}

}  // namespace quil
